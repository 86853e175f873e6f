/*
 * Builds a burst of forked bolts as a pure function of radius, time and opacity. Draw stores these
 * three and marks the graphic dirty; PopulateMesh later turns them into quads around the local
 * origin. Nothing is kept between frames, so the caller drives the animation by calling Draw with
 * a new time.
 */
#include "ui/graphics/lightning_graphic.hpp"

#include <cmath>

namespace Vusk::UI {
namespace {

constexpr int Bolts = 8;
constexpr int Steps = 6;

/// The same bolts are drawn as a glow, a body and a core.
constexpr struct {
  float width;
  Color color;
} Passes[] = {{4, {0.31F, 0.49F, 1, 0.15F}}, {1.6F, {0.42F, 0.84F, 1, 0.66F}}, {0.48F, {0.94F, 0.99F, 1, 1}}};

void Segment(Mesh& mesh, Vec2 from, Vec2 to, float half, Color tint) {
  // Half is measured to each side, so the strip is twice that wide.
  const Vec2 side = half * (to - from).Normalized().Perpendicular();
  mesh.AddQuad(from - side, from + side, to + side, to - side, tint);
}

}  // namespace

void CelestialLightningGraphic::Draw(float size, float elapsed, float alpha) {
  radius = size;
  time = elapsed;
  opacity = alpha;
  MarkDirty();
}

void CelestialLightningGraphic::PopulateMesh(Mesh& mesh, const Rect& /*rect*/) {
  if (opacity <= 0) {
    return;
  }
  const float baseWidth = std::max(0.7F, radius * 0.017F);
  // The passes form the outer loop so that the glow of one bolt never covers the core of another.
  for (const auto& pass : Passes) {
    for (int bolt = 0; bolt < Bolts; ++bolt) {
      AddBolt(mesh, bolt, pass.width * baseWidth, pass.color.WithAlpha(pass.color.a * opacity));
    }
  }
}

void CelestialLightningGraphic::AddBolt(Mesh& mesh, int bolt, float halfWidth, Color tint) const {
  // Counts grown segments, from 0 to 6. Bolt 0 starts at 0.12 s and bolt 7 at 0.162 s; each takes
  // 0.16 s.
  const float growth = Steps * Clamp01((time - 0.12F - 0.006F * bolt) / 0.16F);
  const float branchSide = bolt % 2 == 0 ? 1 : -1;
  for (int step = 0; step < growth; ++step) {
    const Vec2 start = Point(bolt, step);
    // At growth 2.5 the factors are 2.5, 1.5 and 0.5, so finished segments count on Lerp stopping
    // at its end.
    const Vec2 end = Lerp(start, Point(bolt, step + 1), growth - step);
    Segment(mesh, start, end, halfWidth * (1 - 0.1F * step), tint);

    // A fork appears once its segment is three quarters grown, then rides on the moving end.
    if ((step == 2 || step == 4) && growth > step + 0.75F) {
      const Vec2 along = (end - start).Normalized() * radius;
      const Vec2 across = along.Perpendicular() * branchSide;
      const Vec2 elbow = end - 0.04F * along + 0.16F * across;
      Segment(mesh, end, elbow, 0.55F * halfWidth, tint);
      Segment(mesh, elbow, elbow + 0.12F * along + 0.04F * across, 0.3F * halfWidth, tint);
    }
  }
}

Vec2 CelestialLightningGraphic::Point(int bolt, int step) const {
  const Vec2 direction = Vec2::FromAngle(bolt * Tau / Bolts + 0.13F);
  const float distance = 0.18F + 0.82F * step / Steps;
  // No jitter at either end keeps the roots on a ring at 0.18 of the radius and the tips exactly
  // on the radius.
  const float jitter = step == 0 || step == Steps ? 0 : 0.105F * std::sin(4.7F * bolt + 7.3F * step);
  return radius * (distance * direction + jitter * direction.Perpendicular());
}

}  // namespace Vusk::UI
