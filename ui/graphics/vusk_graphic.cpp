/*
 * Rebuilds the graphic's mesh from its shape, colour and stroke settings. A Pen made for the call
 * carries these to the routine that the shape selects; bodies can be filled or outlined, while the
 * other shapes ignore the contour setting.
 */
#include "ui/graphics/vusk_graphic.hpp"

#include "ui/graphics/board_pieces.hpp"
#include "ui/graphics/icons.hpp"

namespace Vusk::UI {
namespace {

void DrawGlow(const Pen& pen) {
  constexpr int Segments = 32;
  const Vec2 centre = pen.rect.Centre();
  const int hub = pen.mesh.AddVertex(centre, pen.color);
  for (int k = 0; k <= Segments; ++k) {
    // Each rim vertex is transparent, so the colour fades outwards. The rim has 33 vertices, the
    // last on top of the first, which closes the ellipse without wrapping indices.
    const int rim =
        pen.mesh.AddVertex(centre + pen.rect.Size() * Vec2::FromAngle(k * Tau / Segments) / 2, pen.color.WithAlpha(0));
    if (k > 0) {
      pen.mesh.AddTriangle(hub, rim - 1, rim);
    }
  }
}

void DrawBolt(const Pen& pen) {
  Points points = {{-0.45, -0.45}, {-0.15, -0.13}, {-0.30, 0.02}, {0.13, 0.19}, {-0.01, 0.34}, {0.42, 0.48}};
  for (Vec2& point : points) {
    // Scales by width and height separately, so the bolt stretches with its rectangle.
    point = pen.rect.Centre() + point * pen.rect.Size();
  }
  pen.Path(points);
}

}  // namespace

void VuskGraphic::PopulateMesh(Mesh& mesh, const Rect& rect) {
  const Pen pen{mesh, rect, GetColor(), stroke, shaded};
  const float half = pen.Unit() / 2;
  const auto drawBody = [&](const Points& edge) { contour ? pen.Outline(edge, stroke, pen.color) : pen.Fill(edge); };
  switch (shape) {
    case VuskShape::Rounded:
      // Capping at half the shorter side keeps RoundedRect valid and turns a large radius into a
      // pill.
      return drawBody(RoundedRect(rect, std::min(radius, half)));
    case VuskShape::Circle:
      return drawBody(Polygon(rect.Centre(), half, 64));
    case VuskShape::ChipNotched:
    case VuskShape::ChipHex:
    case VuskShape::ChipPebble:
    case VuskShape::ChipBloom:
    case VuskShape::ChipCrystal:
      return drawBody(ChipContour(shape, rect.Centre(), half));
    case VuskShape::Glow:
      return DrawGlow(pen);
    case VuskShape::Bolt:
      return DrawBolt(pen);
    case VuskShape::Stone:
      return DrawStone(pen);
    case VuskShape::IceTile:
      return DrawIceTile(pen);
    case VuskShape::Chain:
      return DrawChain(pen);
    default:
      return DrawIcon(pen, shape);
  }
}

}  // namespace Vusk::UI
