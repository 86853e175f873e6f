// Animating a node over a span of real time.
#pragma once

#include <functional>

#include "platform/host/routine.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

/// Fast at first, then settling. The progress is held between 0 and 1.
float EaseOutCubic(float progress);
/// The same, more gently.
float EaseOutQuad(float progress);
/// A sine moved into 0 to 1, for whatever pulses.
float Wave(double phase);

/// Calls `pose` now and in every frame with the seconds that have passed, last with exactly `seconds`. Ends as soon as
/// the subject is destroyed, so `pose` may rely on it.
Routine Tween(Ref<Node> subject, float seconds, std::function<void(float elapsed)> pose);

}  // namespace Vusk::UI
