/*
 * Draws one particle as a halo, a trail and a mote at the place its caller gives, in cells.
 * Differences between particles come from the index and not from chance, so a burst looks the same
 * each time.
 */
#include "app/effects/ring_particle.hpp"

namespace Vusk::UI {

// Index 3 spins at -86, waits 0.075 seconds and lives 0.31 less than the burst. The delay is at
// most 0.1 and the life at least 0.1 short of the burst, so together they never outlast it.
RingParticle::RingParticle(const BurstStage& stage, int index, float burstSeconds, Look look, Vec2 launchVelocity)
    : velocity(launchVelocity),
      spin(static_cast<float>((65 + 7 * index) * (index % 2 == 0 ? 1 : -1))),
      cell(stage.cell),
      side(look.side),
      delay(0.025F * static_cast<float>(index % 5)),
      life(burstSeconds - 0.1F - 0.07F * static_cast<float>(index % 4)),
      halo(stage.Add("EmberGlow", VuskShape::Glow, look.tint, 3.4F * side)),
      trail(stage.Add("ParticleTrail", VuskShape::Glow, look.tint, Vec2{0.6, 3.5} * side)),
      art(stage.Add("Mote", look.shape, look.tint, side)) {}

void RingParticle::Show(float elapsed, Vec2 position, Vec2 heading, float brightness) const {
  const float progress = Progress(elapsed);
  // Hidden until its delay is over, at full strength for the first half of its life, then fading
  // evenly: at a progress of 0.75 the fade is 0.5.
  const float fade = Age(elapsed) < 0 ? 0 : Clamp01(2 * (1 - progress));
  // Sets the trail's centre 1.25 sides back along the heading, so that it streams out behind the
  // mote.
  const Vec2 behind = position - heading.Normalized() * (1.25F * side);
  SetEffectAlpha(halo, 0.42F * fade).SetPosition(position * cell);
  SetEffectAlpha(trail, 0.3F * fade).SetPosition(behind * cell).SetRotation(Degrees(heading.Angle()) - 90);
  SetEffectAlpha(art, brightness * fade)
      .SetPosition(position * cell)
      .SetRotation(Age(elapsed) * spin)
      .SetScale(1 - 0.75F * progress);
}

}  // namespace Vusk::UI
