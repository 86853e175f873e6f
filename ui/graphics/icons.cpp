/*
 * Draws each icon from strokes, arcs and filled outlines given in a small coordinate system of its
 * own. DrawIcon wraps the canvas pen in an IconPen and picks a routine by shape; the wrapper maps
 * points onto the rectangle and passes them to the canvas pen, which writes the mesh. Positions
 * and radii scale with the rectangle's shorter side, while line thickness follows the pen's
 * stroke.
 */
#include "ui/graphics/icons.hpp"

namespace Vusk::UI {
namespace {

/// Draws in icon units: the origin is the rectangle's centre and 1 is the icon's reach.
class IconPen {
 public:
  /// The reach as a share of the rectangle's shorter side.
  static constexpr float Reach = 0.43F;
  /// That side in icon units.
  static constexpr float Side = 1 / Reach;

  // Keeps a reference to the canvas pen, which must therefore outlive this object. For a shorter
  // side of 100 the reach is 43, so the point (1, 0) lands 43 to the right of the centre.
  explicit IconPen(const Pen& canvasPen) : pen(canvasPen), reach(Reach * canvasPen.Unit()) {}

  void Fill(Points points) const { pen.Fill(Mapped(std::move(points))); }
  void Path(Points points) const { pen.Path(Mapped(std::move(points))); }
  void Line(Vec2 from, Vec2 to, float weight) const { pen.Line(At(from), At(to), weight * pen.stroke); }
  void Arc(Vec2 centre, float radius, float start, float end, int segments) const {
    // The radius is scaled but the angles are not, and the band keeps the pen's stroke at any icon
    // size.
    pen.Arc(At(centre), radius * reach, start, end, segments);
  }
  void Ring(Vec2 centre, float radius, int segments) const { Arc(centre, radius, 0, Tau, segments); }
  /// The corner radius is in canvas units.
  void Box(Vec2 lowerLeft, Vec2 size, float corner) const {
    pen.Fill(RoundedRect(Rect::Between(At(lowerLeft), At(lowerLeft + size)), corner));
  }
  /// Two strokes that start at the tip.
  void Barbs(Vec2 tip, Vec2 first, Vec2 second, float weight = 1) const {
    Line(tip, tip + first, weight);
    Line(tip, tip + second, weight);
  }
  float Unit() const { return pen.Unit(); }

 private:
  Vec2 At(Vec2 point) const { return pen.rect.Centre() + point * reach; }
  // Takes the points by value, so the mapping changes its own copy and not the caller's list.
  Points Mapped(Points points) const {
    for (Vec2& point : points) {
      point = At(point);
    }
    return points;
  }

  const Pen& pen;
  float reach;
};

// Multiplying by this turns a share of the rectangle's shorter side into icon units: 0.1 * Side
// becomes 10 canvas units when that side is 100.
constexpr float Side = IconPen::Side;

// Ten corners start at the top; pulling each odd one in to 0.44 makes five tips with hollows
// between them.
void DrawStar(const IconPen& pen) {
  Points points = Polygon({}, 1, 10, Pi / 2);
  for (std::size_t k = 1; k < points.size(); k += 2) {
    points[k] *= 0.44F;
  }
  pen.Fill(points);
}

void DrawPlus(const IconPen& pen) {
  pen.Path({{-1, 0}, {1, 0}});
  pen.Path({{0, -1}, {0, 1}});
}

// Measured in shares of the shorter side. The body spans -0.31 to 0.31 across and -0.36 to 0.09 in
// height, with a half circle of radius 0.22 as the shackle.
void DrawLock(const IconPen& pen) {
  pen.Arc({0, 0.1F * Side}, 0.22F * Side, 0, Pi, 16);
  pen.Box(Vec2(-0.31, -0.36) * Side, Vec2(0.62, 0.45) * Side, 0.08F * pen.Unit());
}

// The second barb is the first mirrored in the x axis. The shaft is the same both ways, so the tip
// must be one of its ends and the barb's x must point back along it.
void DrawArrow(const IconPen& pen, Vec2 tip, Vec2 barb) {
  pen.Path({{-1, 0}, {1, 0}});
  pen.Barbs(tip, barb, {barb.x, -barb.y});
}

void DrawUndo(const IconPen& pen) {
  constexpr Vec2 Tip(-0.9, 0.4);
  pen.Path({Tip, {0.12, 0.4}});
  pen.Barbs(Tip, {0.46, 0.46}, {0.46, -0.46});
  // Starts at (0.12, -0.2 + 0.6) = (0.12, 0.4), where the shaft ends, and runs clockwise because
  // the end angle is the smaller. Moving the shaft means moving the centre too.
  pen.Arc({0.12, -0.2}, 0.6F, Pi / 2, -Pi / 2, 30);
}

void DrawReset(const IconPen& pen) {
  // Covers 306 degrees and leaves a gap of 54 at the left; the barbs sit on the arc's end at 144
  // degrees, so both lines must share radius and angle.
  pen.Arc({}, 0.8F, Radians(-162), Radians(144), 40);
  pen.Barbs(0.8F * Vec2::FromAngle(Radians(144)), {0.52, 0}, {0, 0.52});
}

void DrawSound(const IconPen& pen) {
  constexpr float Neck = 0.15F * Side;
  constexpr Vec2 Mouth = Vec2(0.02, 0.35) * Side;
  // The outline is concave at the neck, but the mean of its points, near (-0.47, 0), still sees
  // each edge, as the fan in Fill requires.
  pen.Fill({{-1, -Neck}, {-1, Neck}, {-0.45, Neck}, Mouth, {Mouth.x, -Mouth.y}, {-0.45, -Neck}});
  pen.Arc({}, 0.85F, -0.7F, 0.7F, 16);
}

void DrawCollection(const IconPen& pen) {
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(0.2, -1), Vec2(-1, 0.2), Vec2(0.2, 0.2)}) {
    // Boxes of 0.8 starting at -1 and 0.2 leave a gap of 0.4. The corner of 3 is in canvas units
    // and does not grow with the icon.
    pen.Box(corner, {0.8, 0.8}, 3);
  }
}

void DrawSnowflake(const IconPen& pen) {
  for (const Vec2 arm : Polygon({}, 1, 6)) {
    const Vec2 spread = 0.19F * arm.Perpendicular();
    pen.Path({{}, arm});
    // The barbs start at 0.65 of the arm and slope back to 0.45, so each pair points outwards.
    pen.Barbs(0.65F * arm, -0.2F * arm + spread, -0.2F * arm - spread, 0.75F);
  }
}

void DrawLinks(const IconPen& pen) {
  pen.Ring({-0.3, -0.3}, 0.5F, 24);
  pen.Ring({0.3, 0.3}, 0.5F, 24);
}

void DrawSettings(const IconPen& pen) {
  pen.Ring({}, 0.55F, 24);
  for (const Vec2 tooth : Polygon({}, 1, 8)) {
    pen.Line(0.6F * tooth, tooth, 1.8F);
  }
}

void DrawHome(const IconPen& pen) {
  pen.Path({{-1, -0.05}, {0, 1}, {1, -0.05}});
  pen.Path({{-0.68, 0.14}, {-0.68, -1}, {0.68, -1}, {0.68, 0.14}});
}

void DrawTrophy(const IconPen& pen) {
  pen.Path({{-0.6, 1}, {0.6, 1}});
  pen.Arc({0, 0.65}, 0.6F, Pi, Tau, 24);
  pen.Arc({-0.6, 0.65}, 0.36F, Radians(108), Radians(297), 16);
  // Mirrors the left handle: an angle a becomes 180 - a, so 108 to 297 turns into -117 to 72.
  pen.Arc({0.6, 0.65}, 0.36F, Radians(-117), Radians(72), 16);
  pen.Path({{0, 0.08}, {0, -0.8}});
  pen.Path({{-0.5, -0.8}, {0.5, -0.8}});
}

void DrawCompass(const IconPen& pen) {
  pen.Ring({}, 1, 36);
  pen.Fill({{0.5, 0.65}, {-0.23, 0}, {-0.5, -0.65}, {0.23, 0}});
}

void DrawPerson(const IconPen& pen) {
  pen.Ring({0, 0.5}, 0.42F, 24);
  pen.Arc({0, -0.85}, 0.8F, 0, Pi, 24);
}

void DrawSwords(const IconPen& pen) {
  for (const int lean : {1, -1}) {
    pen.Path({{-lean, -1}, {lean, 1}});
    // The guard crosses its blade at a right angle at (-0.55 * lean, -0.55).
    pen.Path({{-0.9 * lean, -0.2}, {-0.2 * lean, -0.9}});
  }
}

void DrawRanking(const IconPen& pen) {
  pen.Box({-1, -1}, {0.5, 1.2}, 1);
  pen.Box({-0.25, -1}, {0.5, 2}, 1);
  pen.Box({0.5, -1}, {0.5, 0.8}, 1);
}

void DrawGlint(const IconPen& pen) {
  constexpr float Waist = 0.22F;
  // Waist corners lie about 0.31 from the centre, against 1 for the tips.
  pen.Fill({{0, 1}, {Waist, Waist}, {1, 0}, {Waist, -Waist}, {0, -1}, {-Waist, -Waist}, {-1, 0}, {-Waist, Waist}});
}

}  // namespace

void DrawIcon(const Pen& pen, VuskShape shape) {
  const IconPen icon(pen);
  switch (shape) {
    case VuskShape::Ring:
      return icon.Ring({}, 1, 48);
    case VuskShape::Triangle:
      return icon.Fill(Polygon({}, 1, 3, Pi / 2));
    case VuskShape::Diamond:
      return icon.Fill(Polygon({}, 1, 4));
    case VuskShape::Star:
      return DrawStar(icon);
    case VuskShape::Plus:
      return DrawPlus(icon);
    case VuskShape::Minus:
      return icon.Path({{-1, 0}, {1, 0}});
    case VuskShape::Lock:
      return DrawLock(icon);
    case VuskShape::Arrow:
      return DrawArrow(icon, {1, 0}, {-0.6, 0.6});
    case VuskShape::Back:
      return DrawArrow(icon, {-1, 0}, {0.7, 0.65});
    case VuskShape::Undo:
      return DrawUndo(icon);
    case VuskShape::Reset:
      return DrawReset(icon);
    case VuskShape::Sound:
      return DrawSound(icon);
    case VuskShape::Collection:
      return DrawCollection(icon);
    case VuskShape::Links:
      return DrawLinks(icon);
    case VuskShape::Settings:
      return DrawSettings(icon);
    case VuskShape::Check:
      return icon.Path({{-1, 0}, {-0.2, -0.65}, {1, 0.7}});
    case VuskShape::Home:
      return DrawHome(icon);
    case VuskShape::Trophy:
      return DrawTrophy(icon);
    case VuskShape::Compass:
      return DrawCompass(icon);
    case VuskShape::Person:
      return DrawPerson(icon);
    case VuskShape::Swords:
      return DrawSwords(icon);
    case VuskShape::Ranking:
      return DrawRanking(icon);
    case VuskShape::Quelt:
      return DrawGlint(icon);
    default:
      return DrawSnowflake(icon);
  }
}

}  // namespace Vusk::UI
