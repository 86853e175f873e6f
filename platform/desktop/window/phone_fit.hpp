// Where a phone's screen lies in a desktop's window. All sizes are whole pixels.
#pragma once

#include <cmath>

#include "platform/scene/geometry.hpp"

namespace Vusk {

/// The largest rectangle of that shape, centred in the window.
inline Rect FitInside(Vec2 window, Vec2 shape) {
  const float scale = std::min(window.x / shape.x, window.y / shape.y);
  const Vec2 size{std::max(1.0F, std::round(shape.x * scale)), std::max(1.0F, std::round(shape.y * scale))};
  return {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2), size.x, size.y};
}

/// The whole window, unless it is squatter than 9:16.
inline Rect PhoneScreenIn(Vec2 window) {
  constexpr Vec2 Squattest{9, 16};
  return FitInside(window, window.x * Squattest.y > window.y * Squattest.x ? Squattest : window);
}

}  // namespace Vusk
