/*
 * Computes chip edges as closed contours and paints the stone, ice and chain pieces into a mesh. A
 * chip is a polar curve: for each sampled direction a share of the outer radius is worked out, and
 * the caller fills or outlines the resulting points. The pieces are laid out in a unit square
 * mapped onto the pen's rectangle, so they scale with its shorter side. Their layers depend on
 * call order, since later triangles cover earlier ones.
 */
#include "ui/graphics/board_pieces.hpp"

#include <cmath>

#include "ui/colors.hpp"

namespace Vusk::UI {
namespace {

// Dents a circle at 90, 210 and 330 degrees; the remainder is the signed distance to the nearest
// of these. At a dent's centre the radius is 1 - 0.27 = 0.73, and at HalfWidth the cosine reaches
// 0, so the curve rejoins 1 without a jump.
float NotchedRadius(float angle) {
  constexpr float HalfWidth = 0.29F;
  constexpr float Spacing = Tau / 3;
  const float fromNotch = std::abs(std::remainder(angle - Pi / 2, Spacing));
  // The inner abs matters because pow with exponent 1.5 gives NaN for a cosine rounded just below
  // zero.
  return fromNotch < HalfWidth ? 1 - 0.27F * std::pow(std::abs(std::cos(fromNotch / HalfWidth * Pi / 2)), 1.5F) : 1;
}

/// The share of the outer radius that the shape reaches at this angle.
float ChipRadius(VuskShape shape, float angle) {
  switch (shape) {
    case VuskShape::ChipNotched:
      return NotchedRadius(angle);
    case VuskShape::ChipHex:
      // Corners lie at 30 degrees plus multiples of 60 and reach 1; at 0 degrees, mid-edge, the
      // share is 0.08 + 0.92 * 0.866 = 0.877.
      return 0.08F + 0.92F * std::cos(Pi / 6) / std::cos(Repeat(angle + Pi / 6, Pi / 3) - Pi / 6);
    case VuskShape::ChipPebble:
      return 0.89F + 0.07F * std::cos(angle - 1.1F) + 0.035F * std::sin(3 * angle + 0.7F);
    case VuskShape::ChipBloom:
      return 0.88F + 0.12F * std::cos(4 * angle);
    case VuskShape::ChipCrystal: {
      const Vec2 turned = Vec2::FromAngle(angle - Pi / 4);
      // A rounded square with its corners on the axes: 0.963 at 0 degrees, 0.81 at 45.
      return 0.81F / std::pow(std::pow(turned.x, 4.0F) + std::pow(turned.y, 4.0F), 0.25F);
    }
    default:
      return 1;
  }
}

/// Maps from a square of side 1 around the origin onto the pen's rectangle.
auto UnitSquare(const Pen& pen) {
  return [centre = pen.rect.Centre(), unit = pen.Unit()](double x, double y) { return centre + Vec2(x, y) * unit; };
}

}  // namespace

Points ChipContour(VuskShape shape, Vec2 centre, float outer) {
  constexpr int Steps = 96;
  Points points(Steps);
  for (int k = 0; k < Steps; ++k) {
    // The end angle is left out because Fill and Outline close the contour themselves. Steps of
    // 3.75 degrees land exactly on the hexagon's corners and the notch centres.
    const float angle = k * Tau / Steps;
    points[k] = centre + outer * ChipRadius(shape, angle) * Vec2::FromAngle(angle);
  }
  return points;
}

void DrawStone(const Pen& pen) {
  const auto at = UnitSquare(pen);
  const float unit = pen.Unit();
  const Points body = {at(-0.48, -0.17), at(-0.38, 0.29), at(-0.16, 0.47), at(0.29, 0.42),
                       at(0.48, 0.09),   at(0.34, -0.39), at(-0.13, -0.47)};
  pen.Fill(body);

  const Vec2 peak = at(-0.035, 0.015);
  // The facets meet at the peak and leave the wedge between body[6] and body[0] in the pen's own
  // fill.
  pen.TintedFill({body[0], body[1], body[2], peak}, Lighten(pen.color, 0.2F));
  pen.TintedFill({body[2], body[3], body[4], peak}, Lighten(pen.color, 0.34F));
  pen.TintedFill({body[4], body[5], body[6], peak}, Darken(pen.color, 0.23F));
  pen.Outline(body, std::max(1.0F, 0.022F * unit), Darken(pen.color, 0.35F));
  pen.TintedLine(body[1] + Vec2(0.05 * unit, 0), body[2] - Vec2(0, 0.035 * unit), 0.025F * unit,
                 Lighten(pen.color, 0.55F));

  const Color crack = Darken(pen.color, 0.45F);
  const Vec2 fork = at(0.07, 0.1);
  pen.TintedLine(at(0.18, 0.25), fork, 0.022F * unit, crack);
  pen.TintedLine(fork, at(0.15, -0.04), 0.022F * unit, crack);
  pen.TintedLine(fork, at(-0.055, 0.07), 0.016F * unit, crack);
}

void DrawIceTile(const Pen& pen) {
  const auto at = UnitSquare(pen);
  const float unit = pen.Unit();
  const Points plate = {at(-0.46, -0.33), at(-0.46, 0.32), at(-0.32, 0.46), at(0.33, 0.46),
                        at(0.46, 0.32),   at(0.46, -0.33), at(0.32, -0.46), at(-0.32, -0.46)};
  // Each alpha is a share of the pen's, so fading the pen fades the whole tile.
  pen.TintedFill(plate, pen.color.WithAlpha(pen.color.a * 0.13F));
  pen.Outline(plate, std::max(0.7F, 0.018F * unit), pen.color.WithAlpha(pen.color.a * 0.36F));

  const Color light = Lighten(pen.color, 0.65F).WithAlpha(pen.color.a * 0.22F);
  pen.TintedFill({plate[1], plate[2], at(-0.08, 0.38), at(-0.39, 0.07)}, light);
  pen.TintedFill({plate[4], plate[5], at(0.13, -0.34), at(0.37, -0.04)}, light);
  pen.TintedLine(at(-0.37, 0.18), at(-0.18, 0.36), 0.022F * unit, light);
  pen.TintedLine(at(0.13, -0.39), at(0.38, -0.13), 0.014F * unit, light);
}

void DrawChain(const Pen& pen) {
  const auto at = UnitSquare(pen);
  const float unit = pen.Unit();
  for (int k = -2; k <= 2; ++k) {
    const Vec2 centre = at(0.18 * k, 0.235 - 0.025 * k);
    Points link = Polygon({}, unit, 24);
    for (Vec2& point : link) {
      // Squashes the circle into an ellipse 0.24 wide; with centres 0.18 apart, neighbouring links
      // overlap.
      point = centre + point * Vec2(0.12, 0.066);
    }
    pen.Outline(link, 0.051F * unit, Darken(pen.color, 0.65F));
    // Narrower than the dark outline beneath, which stays visible as a rim on both sides.
    pen.Outline(link, 0.028F * unit, k % 2 == 0 ? Lighten(pen.color, 0.12F) : Darken(pen.color, 0.06F));
    pen.TintedLine(centre + Vec2(-0.066, 0.043) * unit, centre + Vec2(0.06, 0.043) * unit, 0.013F * unit,
                   Lighten(pen.color, 0.7F));
  }
}

}  // namespace Vusk::UI
