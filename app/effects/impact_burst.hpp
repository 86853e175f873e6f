// A flash and two spreading rings: all of the classic burst, and the opening of the volcano and the star rain.
#pragma once

#include "app/effects/burst.hpp"

namespace Vusk::UI {

class ImpactBurst final : public Burst {
 public:
  /// The classic burst.
  explicit ImpactBurst(const BurstStage& stage) : ImpactBurst(stage, stage.ui.palette.goalColor, 0.48F) {}
  ImpactBurst(const BurstStage& stage, Color tint, float seconds, Color coreTint = Hex("fff8d8"));

  [[nodiscard]] float Duration() const override { return duration; }
  void Show(float elapsed) const override;

 private:
  float duration;
  Ref<VuskGraphic> light;
  Ref<VuskGraphic> core;
  Ref<VuskGraphic> shockwave;
  Ref<VuskGraphic> echo;
};

}  // namespace Vusk::UI
