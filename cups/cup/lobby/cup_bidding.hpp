// The cup's screen during registration: the bid, its entry fee and its confirmation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cups/cup/cup_section.hpp"

namespace Vusk::UI {

class CupRulesSheet;

class CupBidding : public CupSection {
 public:
  CupBidding(VuskApp& owner, const CupState& state, CupRulesSheet& rulesSheet)
      : CupSection(owner, state), rules(rulesSheet) {}

  void BuildCupBidding(const Ref<Node>& parent);
  /// The frame step of the figures and the buttons.
  void Update() const;

 private:
  void BuildEntryFee(const Ref<Node>& parent);
  void BuildAmount(const Ref<Node>& parent);
  void ConfirmCupBid();
  /// Why the amount cannot be bid; "" when it can.
  [[nodiscard]] std::string BidRefusal(std::int64_t amount) const;
  [[nodiscard]] std::string CupBidBlockedMessage() const;
  void OpenConfirmation(int amount);
  void PlaceBid(const std::string& cupId, int amount);

  CupRulesSheet& rules;
  /// The amount being typed, which outlives the field.
  std::string cupDraft = "50";
  Ref<InputField> cupBidInput;
  Ref<TextLabel> cupBidSummary;
  Ref<TextLabel> cupEntryHintsText;
  std::vector<Ref<Button>> cupCommandButtons;
};

}  // namespace Vusk::UI
