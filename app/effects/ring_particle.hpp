// One flying spark of the volcano or the star rain, with its glow and its trail.
#pragma once

#include "app/effects/burst.hpp"

namespace Vusk::UI {

class RingParticle {
 public:
  struct Look {
    VuskShape shape;
    Color tint;
    /// In cells.
    float side = 0;
  };

  /// Its index among the burst's particles staggers its start, its life and its spin.
  RingParticle(const BurstStage& stage, int index, float burstSeconds, Look look, Vec2 launchVelocity);

  /// The seconds that it has flown; negative before it starts.
  [[nodiscard]] float Age(float elapsed) const { return elapsed - delay; }
  /// The share of its life that has passed.
  [[nodiscard]] float Progress(float elapsed) const { return Clamp01(Age(elapsed) / life); }
  /// The position is in cells; the trail lies against the heading.
  void Show(float elapsed, Vec2 position, Vec2 heading, float brightness = 1) const;

  const Vec2 velocity;
  /// Degrees a second.
  const float spin;

 private:
  float cell;
  float side;
  float delay;
  float life;
  Ref<VuskGraphic> halo;
  Ref<VuskGraphic> trail;
  Ref<VuskGraphic> art;
};

}  // namespace Vusk::UI
