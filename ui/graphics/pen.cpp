/*
 * Reduces lines, paths, outlines and filled shapes to triangle fans, and arcs to quads, all
 * appended to the pen's mesh. Lines become four-cornered bands that go through the same fan code
 * as any fill, so Line and Path take part in shading, while the tinted variants keep one flat
 * colour.
 */
#include "ui/graphics/pen.hpp"

#include <numeric>

#include "base/lists.hpp"
#include "ui/colors.hpp"

namespace Vusk::UI {
namespace {

// Fans out from the mean of the points, so each edge must be visible from there or triangles will
// overlap. Fewer than three points add nothing.
void AddFan(Mesh& mesh, const Points& points, const auto& colorAt) {
  const int count = Count(points);
  if (count < 3) {
    return;
  }
  const Vec2 centroid = std::accumulate(points.begin(), points.end(), Vec2()) / count;
  const int hub = mesh.AddVertex(centroid, colorAt(centroid));
  for (int k = 1; k <= count; ++k) {
    mesh.AddVertex(points[k - 1], colorAt(points[k - 1]));
    // Relies on consecutive vertex indices. With four points the last triangle is hub, hub + 4,
    // hub + 1, which closes the shape.
    mesh.AddTriangle(hub, hub + k, hub + k % count + 1);
  }
}

// Both branches give zero change at Neutral, so there is no visible seam. The top is lightened by
// 0.52 * 0.32 = 0.166, the bottom darkened by 0.48 * 0.34 = 0.163.
Color Shade(Color color, float height) {
  constexpr float Neutral = 0.48F;
  return height > Neutral ? Lighten(color, (height - Neutral) * 0.32F) : Darken(color, (Neutral - height) * 0.34F);
}

Points Band(Vec2 from, Vec2 to, float width) {
  const Vec2 side = (to - from).Normalized().Perpendicular() * (width / 2);
  return {from + side, to + side, to - side, from - side};
}

}  // namespace

Points Polygon(Vec2 centre, float radius, int sides, float start) {
  Points points(sides);
  for (int k = 0; k < sides; ++k) {
    points[k] = centre + radius * Vec2::FromAngle(k * Tau / sides + start);
  }
  return points;
}

// Joins four quarter arcs counter-clockwise from the right side; the jumps between arcs form the
// straight sides. The corner must not exceed half the shorter side, or the inner rectangle turns
// inside out.
Points RoundedRect(const Rect& rect, float corner) {
  constexpr int StepsPerCorner = 8;
  const Rect inner = rect.Widened(-corner);
  const Vec2 centres[] = {inner.Max(), {inner.Left(), inner.Top()}, inner.Min(), {inner.Right(), inner.Bottom()}};
  Points points;
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int step = 0; step <= StepsPerCorner; ++step) {
      const float angle = Pi / 2 * (quarter * StepsPerCorner + step) / StepsPerCorner;
      points.push_back(centres[quarter] + corner * Vec2::FromAngle(angle));
    }
  }
  return points;
}

void Pen::Fill(const Points& points) const {
  // Height is taken within the pen's rectangle, not the shape, so separate parts share one
  // gradient.
  AddFan(mesh, points,
         [this](Vec2 point) { return shaded ? Shade(color, InverseLerp(rect.Bottom(), rect.Top(), point.y)) : color; });
}

void Pen::TintedFill(const Points& points, Color tint) const {
  AddFan(mesh, points, [tint](Vec2) { return tint; });
}

void Pen::Line(Vec2 from, Vec2 to, float thickness) const {
  Fill(Band(from, to, thickness));
}

void Pen::Path(const Points& points) const {
  // Starting at 1 makes empty and one-point lists draw nothing.
  for (std::size_t k = 1; k < points.size(); ++k) {
    Line(points[k - 1], points[k], stroke);
  }
}

void Pen::TintedLine(Vec2 from, Vec2 to, float width, Color tint) const {
  TintedFill(Band(from, to, width), tint);
}

void Pen::Outline(const Points& points, float width, Color tint) const {
  for (std::size_t k = 0; k < points.size(); ++k) {
    TintedLine(points[k], points[(k + 1) % points.size()], width, tint);
  }
}

void Pen::Arc(Vec2 centre, float radius, float start, float end, int segments) const {
  // The stroke straddles the radius: 10 with a stroke of 2 covers 9 to 11. An end below the start
  // runs clockwise.
  const float outer = radius + stroke / 2;
  const float inner = radius - stroke / 2;
  Vec2 from = Vec2::FromAngle(start);
  for (int k = 1; k <= segments; ++k) {
    const Vec2 to = Vec2::FromAngle(Lerp(start, end, static_cast<float>(k) / segments));
    mesh.AddQuad(centre + outer * from, centre + outer * to, centre + inner * to, centre + inner * from, color);
    from = to;
  }
}

}  // namespace Vusk::UI
