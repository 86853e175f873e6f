// One chip on the board, which is also the button that taps it.
#pragma once

#include <string>

#include "core/puzzle/level.hpp"
#include "ui/factory.hpp"

namespace Vusk::UI {

class EpicChipVisual;

class ChipView {
 public:
  /// What the board knows about a chip beyond its own record.
  struct Status {
    bool playable = false;
    bool atGoal = false;
    bool hinted = false;
  };

  /// Fills `chipRoot`, which is one cell large.
  ChipView(const Factory& ui, Ref<Node> chipRoot, int chipId, Action tap);

  [[nodiscard]] const Ref<Node>& Root() const { return root; }
  void SetPlayable(bool playable) const;
  /// Shows the chip as it is now; leaves its position alone.
  void Render(const Core::Chip& chip, Status status, const std::string& shapeId) const;
  /// The frame step: the chip cosmetic's look and the pulse of a hint.
  void Animate(const std::string& cosmeticId, bool hinted, double seconds, bool reducedMotion) const;

 private:
  void BuildBody(const Factory& ui);
  void BuildRings(const Factory& ui);
  void BuildBadges(const Factory& ui);
  void ShowHint(bool hinted) const;
  void Breathe(const std::string& cosmeticId, double seconds) const;

  const Palette& palette;
  Ref<Node> root;
  int id;
  float cell;
  Ref<Button> button;
  Ref<VuskGraphic> edge;
  Ref<VuskGraphic> face;
  Ref<Node> chain;
  Ref<Node> hintBack;
  Ref<VuskGraphic> ring;
  Ref<Node> hintArrow;
  Ref<VuskGraphic> sign;
  Ref<Node> markBadge;
  Ref<VuskGraphic> mark;
  Ref<Node> lockBadge;
  Ref<EpicChipVisual> epic;
};

}  // namespace Vusk::UI
