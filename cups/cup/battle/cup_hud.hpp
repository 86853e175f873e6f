// What stands above the arena: both fighters' health and energy, and the round's timer.
#pragma once

#include <array>
#include <string>

#include "cups/cup/battle/cup_side.hpp"
#include "cups/cup/cup_section.hpp"

namespace Vusk::UI {

class CupHud : public CupSection {
 public:
  using CupSection::CupSection;

  void BuildCupFighterHud(const Ref<Node>& parent);
  void BuildCupRoundTimer(const Ref<Node>& parent);
  /// These two need the views to be built.
  void RenderCupFighterHud(const Networking::CupFighter& fighter, CupSide side) const;
  void RenderTimer(const Networking::CupMatch& match) const;

  /// The last segment that so much energy lights; empty when there is no such segment.
  [[nodiscard]] Ref<Node> EnergySegment(CupSide side, int energy) const;

 private:
  struct FighterView {
    Ref<TextLabel> text;
    Ref<Node> healthFill;
    std::array<Ref<VuskGraphic>, MaxCupEnergy> energy;
    /// The line last fitted to the label, and the width it was fitted to: a name is measured again only when either
    /// changes, not each frame.
    std::string fittedLine;
    float fittedWidth = 0;
  };

  [[nodiscard]] FighterView BuildFighter(const Ref<Node>& row, CupSide side) const;
  [[nodiscard]] std::string PhaseLine(const Networking::CupMatch& match) const;

  mutable PerSide<FighterView> fighters;
  Ref<TextLabel> cupPhaseText;
  Ref<VuskGraphic> cupTimerFill;
};

}  // namespace Vusk::UI
