// The geometric primitives that shapes are made of.
#pragma once

#include <vector>

#include "platform/scene/mesh.hpp"

namespace Vusk::UI {

using Points = std::vector<Vec2>;

Points Polygon(Vec2 centre, float radius, int sides, float start = 0);
Points RoundedRect(const Rect& rect, float corner);

/// Appends to a mesh, in one colour and for one rectangle. Angles are radians, counter-clockwise from +x.
struct Pen {
  Mesh& mesh;
  Rect rect;
  Color color;
  float stroke = 2;
  bool shaded = false;

  /// The side of the largest square in the rectangle.
  float Unit() const { return std::min(rect.width, rect.height); }

  /// A fan around the mean of the points, shaded when the pen is.
  void Fill(const Points& points) const;
  void TintedFill(const Points& points, Color tint) const;
  void Line(Vec2 from, Vec2 to, float thickness) const;
  /// Lines of the pen's stroke from each point to the next.
  void Path(const Points& points) const;
  void TintedLine(Vec2 from, Vec2 to, float width, Color tint) const;
  /// A closed path.
  void Outline(const Points& points, float width, Color tint) const;
  /// Of the pen's stroke, and never shaded.
  void Arc(Vec2 centre, float radius, float start, float end, int segments) const;
};

}  // namespace Vusk::UI
