/*
 * Draws a flash of cold light with lightning, three rings and a circle of crystals. The
 * constructor adds every graphic to the stage once, and Show then sets their look from the elapsed
 * seconds alone, so frames may come at any rate. Show works out the shared progress and afterglow
 * and leaves rings and crystals to their own methods, which index the vectors by the same counts
 * that filled them.
 */
#include "app/effects/storm_burst.hpp"

#include "ui/graphics/lightning_graphic.hpp"
#include "ui/placement.hpp"

namespace Vusk::UI {
namespace {

constexpr float Lifetime = 1.85F;
constexpr int WaveCount = 3;
/// The thin white wave between the two icy ones.
constexpr int MiddleWave = 1;
constexpr int CrystalCount = 8;
constexpr Color Ice = Hex("a6eaff");
constexpr Color Blue = Hex("729cff");
constexpr Color Snow = Hex("f1fcff");

}  // namespace

StormBurst::StormBurst(const BurstStage& stage)
    : cell(stage.cell),
      halo(stage.Add("EpicImpactGlow", VuskShape::Glow, Blue, 2.7F)),
      eye(stage.Add("StormEye", VuskShape::Glow, Ice, 0.9F)),
      crown(stage.Add("StormCrown", VuskShape::Quelt, Snow, 0.48F)) {
  for (int index = 0; index < WaveCount; ++index) {
    waves.push_back(stage.Add("StormWave", VuskShape::Ring, index == MiddleWave ? Snow : Ice, 0.65F));
    waves.back()->SetStroke(index == MiddleWave ? 1 : 2.3F);
  }
  lightning = Centre(stage.ui.Rect(stage.root, "Lightning"), 2.8F * cell, 2.8F * cell).Add<CelestialLightningGraphic>();
  for (int index = 0; index < CrystalCount; ++index) {
    crystals.push_back(stage.Add("StormCrystal", VuskShape::Diamond, index % 2 == 0 ? Ice : Snow, Vec2{0.065, 0.105}));
  }
}

float StormBurst::Duration() const {
  return Lifetime;
}

void StormBurst::Show(float elapsed) const {
  const float progress = Clamp01(elapsed / Lifetime);
  const float strike = SmoothEnvelope(elapsed, 0.15F, 0.65F);
  // Rises from 0.12 to 0.24 seconds, then fades to nothing at 1.64; halfway down, at 0.94, it
  // stands at 0.5 to the power 1.25, about 0.42. The clamp has to come before std::pow, which
  // gives NaN for a negative base with such an exponent.
  const float afterglow =
      std::pow(Clamp01(1 - (elapsed - 0.24F) / 1.4F), 1.25F) * SmoothStep(0, 1, (elapsed - 0.12F) / 0.12F);
  SetEffectAlpha(halo, 0.48F * afterglow).SetScale(0.55F + 0.65F * progress);
  SetEffectAlpha(eye, 0.85F * strike).SetScale(0.35F + 0.4F * progress + 0.8F * strike);
  SetEffectAlpha(crown, strike).SetScale(0.25F + 0.95F * strike).SetRotation(42 * elapsed);
  ShowWaves(elapsed);
  lightning->Draw(cell * SmoothStep(0.45F, 1.2F, elapsed / 0.48F), elapsed, afterglow);
  ShowCrystals(elapsed, progress);
}

void StormBurst::ShowWaves(float elapsed) const {
  for (int index = 0; index < WaveCount; ++index) {
    const auto order = static_cast<float>(index);
    // The waves start at 0.13, 0.26 and 0.39 seconds and take 1.05 each, so the last is done at
    // 1.44, inside the lifetime.
    const float spread = Clamp01((elapsed - 0.13F * (order + 1)) / 1.05F);
    SetEffectAlpha(waves[index], (index == MiddleWave ? 0.3F : 0.52F) * Swell(spread))
        .SetScale(0.5F + (2.7F + 0.2F * order) * spread);
  }
}

void StormBurst::ShowCrystals(float elapsed, float progress) const {
  for (int index = 0; index < CrystalCount; ++index) {
    const auto order = static_cast<float>(index);
    // Each crystal starts 0.025 seconds after the one before it, the first at 0.3 and the last at
    // 0.475.
    const float shine = Swell((elapsed - 0.3F - 0.025F * order) / 1.1F);
    SetEffectAlpha(crystals[index], 0.8F * shine)
        .SetPosition(Vec2::FromAngle(Tau * order / CrystalCount + 0.18F) * ((0.8F + 0.28F * progress) * cell))
        .SetRotation(28 * elapsed + 45 * order)
        .SetScale(0.5F + 0.5F * shine);
  }
}

}  // namespace Vusk::UI
