// The figures under the bracket: what the champion and the spectators play for.
#pragma once

#include "cups/cup/cup_section.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

class CupFundsFooter : public CupSection {
 public:
  using CupSection::CupSection;

  void BuildCupFundsFooter(const Ref<Node>& parent);
  void RenderCupFunds() const;

 private:
  /// Returns the label of the figure.
  Ref<TextLabel> BuildFund(const Ref<Node>& row, const char* name, const char* caption, Color color) const;

  Ref<TextLabel> cupChampionFundText;
  Ref<TextLabel> cupSpectatorFundText;
};

}  // namespace Vusk::UI
