/*
 * Easing curves, and a frame loop that feeds elapsed time to a pose.
 */
#include "ui/tween.hpp"

#include <cmath>

#include "platform/host/waits.hpp"
#include "platform/scene/node.hpp"

namespace Vusk::UI {

float EaseOutCubic(float progress) {
  const float left = 1 - Clamp01(progress);
  // Halfway this gives 1 - 0.125 = 0.875, where EaseOutQuad gives 0.75.
  return 1 - left * left * left;
}

float EaseOutQuad(float progress) {
  const float left = 1 - Clamp01(progress);
  return 1 - left * left;
}

float Wave(double phase) {
  return static_cast<float>(std::sin(phase) + 1) / 2;
}

Routine Tween(Ref<Node> subject, float seconds, std::function<void(float elapsed)> pose) {
  for (float elapsed = 0; subject; elapsed += co_await NextFrame()) {
    // Capped before the end test, so a long last frame still poses at exactly `seconds`.
    pose(std::min(elapsed, seconds));
    if (elapsed >= seconds) {
      break;
    }
  }
}

}  // namespace Vusk::UI
