/*
 * Paints the arena's floor as one coloured mesh: a soft shadow, a grid of bevelled stones, the
 * glowing lanes and a line along the far edge. PopulateMesh sets the order, which matters because
 * the colours are translucent and later shapes lie over earlier ones. Stones and lanes are laid
 * out on a unit square and pass through Floor, which gives the perspective, while the shadow and
 * the far line are placed straight in fractions of the rectangle through At.
 */
#include "cups/cup/battle/cup_arena_graphic.hpp"

#include <array>

#include "cups/cup/cup_state.hpp"
#include "ui/colors.hpp"

namespace Vusk::UI {
namespace {

constexpr int StoneRows = 5;
constexpr int StoneColumns = 6;
// A stone is a little smaller than its grid cell, and Joint shifts it inwards, so that gaps show
// between neighbours: 0.016 across and 0.018 in depth.
constexpr Vec2 StoneSize{1.0 / StoneColumns - 0.016, 1.0 / StoneRows - 0.018};
constexpr Vec2 Joint{0.008, 0.008};
constexpr float StoneBevel = 0.018F;
constexpr Color ContactShadow = Hex("101c20").WithAlpha(0.4F);
constexpr Color LaneGlow{0.36F, 0.78F, 0.72F, 0.14F};
constexpr Color LaneCore{0.45F, 0.86F, 0.77F, 0.7F};

/// Rows further away turn bluer, and columns towards the left a little warmer.
Color StoneColor(int row, int column) {
  // The remainder scatters the greys in a fixed pattern, so a redraw gives each stone the same
  // shade. Row 1, column 2 gives 13 % 5 = 3, a mix of 0.6.
  const Color grey = Lerp(Hex("303a3c"), Hex("4a4f4d"), static_cast<float>((3 * column + 7 * row) % 5) / 5);
  const Color cooled = Lerp(grey, Hex("24383e"), 0.045F * static_cast<float>(row));
  return Lerp(cooled, Hex("8c8064"), 0.008F * static_cast<float>(StoneColumns - 1 - column)).WithAlpha(0.86F);
}

struct FloorPainter {
  Mesh& mesh;
  Rect rect;

  /// A point given in fractions of the rectangle.
  [[nodiscard]] Vec2 At(Vec2 fraction) const { return rect.Min() + rect.Size() * fraction; }

  /// A point of the unit square of the floor, which narrows into the distance.
  [[nodiscard]] Vec2 Floor(Vec2 point) const {
    // The width falls from 0.91 of the rectangle at the near edge to 0.55 at the far one: the left
    // border runs from x = 0.045 to 0.225, and the height from 0.035 to 0.76. Clamping stops
    // points beyond the square from leaving that span.
    const float depth = Clamp01(point.y);
    return At({0.5 + (point.x - 0.5) * (0.91 - 0.36 * depth), 0.035 + 0.725 * depth});
  }

  void Line(Vec2 from, Vec2 to, float width, Color color) const {
    const Vec2 half = (to - from).Normalized().Perpendicular() * (width / 2);
    mesh.AddQuad(from - half, to - half, to + half, from + half, color);
  }

  void FloorContact() const {
    const std::array corners = {At({0.035, 0.015}), At({0.965, 0.015}), At({0.79, 0.78}), At({0.21, 0.78})};
    mesh.AddQuad(corners[0], corners[1], corners[2], corners[3], ContactShadow);
    const Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
    // The outer corners lie 3.5% further from the centre and are fully transparent, so the strip
    // along each edge fades the shadow out.
    const auto feathered = [&](Vec2 corner) { return centre + (corner - centre) * 1.035F; };
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
      const Vec2 from = corners[edge];
      const Vec2 to = corners[(edge + 1) % corners.size()];
      // Each edge adds its own four vertices, and the triangles count on them having consecutive
      // indices after the first.
      const int first = mesh.AddVertex(from, ContactShadow);
      mesh.AddVertex(to, ContactShadow);
      mesh.AddVertex(feathered(to), ContactShadow.WithAlpha(0));
      mesh.AddVertex(feathered(from), ContactShadow.WithAlpha(0));
      mesh.AddTriangle(first, first + 1, first + 2);
      mesh.AddTriangle(first, first + 2, first + 3);
    }
  }

  void Stone(Vec2 corner, Color color) const {
    constexpr float Width = StoneSize.x;
    constexpr float Depth = StoneSize.y;
    constexpr int Sides = 8;
    constexpr std::array<Vec2, Sides> Outline = {{{StoneBevel, 0},
                                                  {Width - StoneBevel, 0},
                                                  {Width, StoneBevel},
                                                  {Width, Depth - StoneBevel},
                                                  {Width - StoneBevel, Depth},
                                                  {StoneBevel, Depth},
                                                  {0, Depth - StoneBevel},
                                                  {0, StoneBevel}}};
    // The rim is darker than the centre, and blending between them across the triangles makes the
    // stone look rounded. The alpha is restored because the mix would change it.
    const Color rim = Lerp(color, Hex("18282b"), 0.16F).WithAlpha(color.a);
    // Each corner goes through Floor on its own, so the stone tapers with the perspective instead
    // of keeping its shape.
    const int centre = mesh.AddVertex(Floor(corner + StoneSize / 2), color);
    for (int side = 0; side < Sides; ++side) {
      mesh.AddVertex(Floor(corner + Outline[side]), rim);
      // A fan around the centre; the remainder closes it, as side 7 joins the eighth rim vertex to
      // the first.
      mesh.AddTriangle(centre, centre + 1 + side, centre + 1 + (side + 1) % Sides);
    }
  }

  void Lane(int lane) const {
    // The middle of the lane's share of the width: with three lanes, lane 0 runs at 1/6 and lane 1
    // at 1/2.
    const double across = (lane + 0.5) / CupLanes;
    Line(Floor({across, 0.02}), Floor({across, 0.98}), 6, LaneGlow);
    // The thin bright core comes after the wide faint glow, so it lies on top.
    Line(Floor({across, 0.02}), Floor({across, 0.98}), 1.5F, LaneCore);
  }
};

}  // namespace

void CupArenaGraphic::PopulateMesh(Mesh& mesh, const Rect& rect) {
  const FloorPainter painter{mesh, rect};
  painter.FloorContact();
  for (int row = 0; row < StoneRows; ++row) {
    for (int column = 0; column < StoneColumns; ++column) {
      painter.Stone(Vec2(column, row) * Vec2(1.0 / StoneColumns, 1.0 / StoneRows) + Joint, StoneColor(row, column));
    }
  }
  for (int lane = 0; lane < CupLanes; ++lane) {
    painter.Lane(lane);
  }
  painter.Line(painter.At({0.22, 0.77}), painter.At({0.78, 0.77}), 2, Hex("77847b"));
}

}  // namespace Vusk::UI
