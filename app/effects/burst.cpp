/*
 * Makes the parts of bursts and the curves for their brightness, which depend on nothing but the
 * time passed in.
 */
#include "app/effects/burst.hpp"

#include "ui/placement.hpp"

namespace Vusk::UI {

Ref<VuskGraphic> BurstStage::Add(std::string name, VuskShape shape, Color tint, Vec2 size) const {
  Ref<VuskGraphic> part = ui.Graphic(root, std::move(name), shape, tint);
  Centre(part, size.x * cell, size.y * cell);
  return part;
}

Node& SetEffectAlpha(const Ref<VuskGraphic>& part, float alpha) {
  return part->SetAlpha(Clamp01(alpha)).GetNode();
}

// With an attack of 0.05 and a decay of 5.5 it gives 0 at the start, about 0.76 at 0.05 seconds
// and 0.06 at 0.5.
float Flash(float elapsed, float attack, float decay) {
  return std::exp(-decay * elapsed) * Clamp01(elapsed / attack);
}

float Swell(float progress) {
  return std::sin(Pi * Clamp01(progress));
}

float SmoothEnvelope(float time, float attack, float end) {
  // Clamped before the power, since a negative base with a fractional exponent gives no number.
  // Halfway to `end` the fading factor is still about 0.62.
  return std::pow(Clamp01(1 - time / end), 0.7F) * SmoothStep(0, 1, time / attack);
}

}  // namespace Vusk::UI
