// The footer of the battle, in which the player chooses an order and commits to it.
#pragma once

#include <array>
#include <map>
#include <string>

#include "cups/cup/battle/cup_order_draft.hpp"
#include "cups/cup/cup_section.hpp"

namespace Vusk {
class RawImage;
}

namespace Vusk::UI {

class CupOrderControls : public CupSection {
 public:
  using CupSection::CupSection;

  void Build(const Ref<Node>& parent);
  /// Begins a fresh draft when the snapshot has brought another round.
  void FollowRound();
  /// After a change of the draft or of the snapshot.
  void RefreshCupOrderChoices();
  /// The frame step: the controls close by the clock, without waiting for a snapshot.
  void RefreshCupOrderAvailability() const;

 private:
  struct Choice {
    Ref<Button> button;
    Ref<TextLabel> caption;
    Ref<VuskGraphic> lock;
    /// Only an order type has one.
    Ref<RawImage> icon;
  };

  Choice BuildChoice(const Ref<Node>& row, const std::string& title, const char* lockName, Action choose);
  void BuildTypes(const Ref<Node>& footer);
  void BuildLanes(const Ref<Node>& footer);
  void BuildPowers(const Ref<Node>& footer);
  void Style(const Choice& choice, bool available, bool selected) const;
  [[nodiscard]] bool OrdersOpen() const;
  [[nodiscard]] const char* SubmitTitle() const;
  void SubmitCupOrder();

  CupOrderDraft draft;
  /// The player, the match and the round that the draft is for.
  std::string cupSelectionRound;

  Ref<Node> cupControlsFooter;
  Ref<TextLabel> cupLastActionText;
  std::map<std::string, Choice> cupTypeButtons;
  Ref<TextLabel> cupOrderText;
  Ref<Node> cupLanesRow;
  std::array<Choice, CupLanes> cupLaneButtons;
  Ref<Node> cupPowersRow;
  std::array<Choice, MaxCupEnergy> cupPowerButtons;
  Ref<Button> submitButton;
  Ref<TextLabel> submitCaption;
};

}  // namespace Vusk::UI
