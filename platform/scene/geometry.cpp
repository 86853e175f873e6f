/*
 * Parses colours, inverts affine maps and finds the boxes around mapped rectangles.
 */
#include "platform/scene/geometry.hpp"

#include <charconv>

#include "base/text.hpp"

namespace Vusk {

std::optional<Color> Color::Parse(std::string_view digits) {
  if (!IsHexDigits(digits, 6)) {
    return std::nullopt;
  }
  unsigned rgb = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
  return Rgb(rgb);
}

std::optional<Transform> Transform::Inverse() const {
  const float determinant = right.x * up.y - up.x * right.y;
  // Besides zero, this turns away subnormal, infinite and NaN determinants, whose division would
  // give useless values.
  if (!std::isnormal(determinant)) {
    return std::nullopt;
  }
  Transform inverse{Vec2(up.y, -right.y) / determinant, Vec2(-up.x, right.x) / determinant};
  // Direction ignores the origin, so the inverse's two axes can already be used here to map the
  // old origin back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 across = right * (rect.width / 2);
  const Vec2 upward = up * (rect.height / 2);
  // Absolute values cover all four corners: a 4 by 2 rectangle turned a quarter has half-sides (0,
  // 2) and (-1, 0), so it reaches (1, 2) from its centre.
  const Vec2 reach(std::abs(across.x) + std::abs(upward.x), std::abs(across.y) + std::abs(upward.y));
  const Vec2 centre = Point(rect.Centre());
  return Rect::Between(centre - reach, centre + reach);
}

}  // namespace Vusk
