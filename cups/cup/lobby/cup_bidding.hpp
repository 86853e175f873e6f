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
  /// The frame step of the figures and the buttons, and of the amount once a bid has been answered.
  void Update();

 private:
  void BuildEntryFee(const Ref<Node>& parent);
  void BuildAmount(const Ref<Node>& parent);
  void ConfirmCupBid();
  /// Why the amount cannot be bid; "" when it can.
  [[nodiscard]] std::string BidRefusal(std::int64_t amount) const;
  [[nodiscard]] std::string CupBidBlockedMessage() const;
  /// Holds the amount to what the wallet can pay now: all of it when the amount is more, nothing when it is empty.
  void FitDraftToWallet();
  void OpenConfirmation(int amount);
  void PlaceBid(const std::string& cupId, int amount);

  CupRulesSheet& rules;
  /// The amount being typed, which outlives the field.
  std::string cupDraft = "50";
  /// A bid has been sent, and the amount is fitted to the wallet once it is answered.
  bool draftAwaitsWallet = false;
  Ref<InputField> cupBidInput;
  Ref<TextLabel> cupBidSummary;
  Ref<TextLabel> cupEntryHintsText;
  std::vector<Ref<Button>> cupCommandButtons;
};

}  // namespace Vusk::UI
