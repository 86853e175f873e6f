/*
 * Makes two glows and two rings once, then works out their look from the elapsed time alone, so no
 * call depends on the one before.
 */
#include "app/effects/impact_burst.hpp"

namespace Vusk::UI {

ImpactBurst::ImpactBurst(const BurstStage& stage, Color tint, float seconds, Color coreTint)
    : duration(seconds),
      light(stage.Add("ImpactLight", VuskShape::Glow, tint, 1.9F)),
      core(stage.Add("ImpactCore", VuskShape::Glow, coreTint, 0.9F)),
      shockwave(stage.Add("Shockwave", VuskShape::Ring, tint, 0.72F)->SetStroke(3)),
      echo(stage.Add("EchoRing", VuskShape::Ring, tint, 0.72F)->SetStroke(1.4F)) {}

void ImpactBurst::Show(float elapsed) const {
  const float flash = Flash(elapsed, 0.05F, 5.5F);
  SetEffectAlpha(light, 0.65F * flash).SetScale(Lerp(0.65F, 1.25F, elapsed / duration));
  SetEffectAlpha(core, 0.95F * flash);

  // The rings keep their own time and not that of `duration`. At 0.325 seconds the spread is 0.5,
  // which gives an opacity of 0.425 and a scale of 1.55.
  const float spread = Clamp01(elapsed / 0.65F);
  SetEffectAlpha(shockwave, 0.85F * (1 - spread)).SetScale(1 + 1.1F * spread);

  constexpr float EchoDelay = 0.12F;
  const float echoSpread = Clamp01((elapsed - EchoDelay) / 0.7F);
  // Before the delay the spread is clamped to 0, which would mean full strength, so the echo has
  // to be hidden by this test.
  SetEffectAlpha(echo, elapsed > EchoDelay ? 0.55F * (1 - echoSpread) : 0).SetScale(1 + 1.45F * echoSpread);
}

}  // namespace Vusk::UI
