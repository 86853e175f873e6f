/*
 * Eases a held button towards 96.5% of its resting scale and back, at a speed independent of the
 * frame rate, and restores it at once when disabled.
 */
#include "ui/behaviours/press_feedback.hpp"

namespace Vusk::UI {
namespace {

constexpr float PressedScale = 0.965F;
constexpr float ScalePerSecond = 1.2F;

}  // namespace

void VuskPressFeedback::Update(const FrameTime& time) {
  // Asked every frame, so a button that stops accepting input while held rises again.
  const bool sunk = pressed && Interactable() && !(reducedMotion && reducedMotion());
  const float target = ambientScale * (sunk ? PressedScale : 1);
  GetNode().SetScale(MoveTowards(GetNode().Scale().x, target, ScalePerSecond * time.delta));
}

void VuskPressFeedback::OnDisable() {
  pressed = false;
  GetNode().SetScale(1);
}

}  // namespace Vusk::UI
