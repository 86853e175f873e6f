/*
 * Draws a bright core, rings, rays and flying shards, all added to the stage once by the
 * constructor. Show only sets alpha, scale, position and rotation from the elapsed seconds, so no
 * frame needs the one before it. Rings, rays and shards start with small delays by index, and
 * these have to end within Lifetime, which is what Duration reports.
 */
#include "app/effects/supernova_burst.hpp"

#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

constexpr float Lifetime = 1.8F;
constexpr float ShardLifetime = 1.55F;
constexpr int WaveCount = 3;
constexpr int RayCount = 8;
constexpr int ShardCount = 18;
constexpr Color Violet = Hex("e7c3ff");
constexpr Color Cream = Hex("fff1cf");
constexpr std::array ShardTints = {Hex("ffdfa4"), Hex("d8b5ff"), Hex("ffeaf9")};

}  // namespace

SupernovaBurst::SupernovaBurst(const BurstStage& stage)
    : halo(stage.Add("EpicImpactGlow", VuskShape::Glow, Violet, 2.1F)),
      core(stage.Add("NovaCore", VuskShape::Quelt, Cream, 0.52F)) {
  for (int index = 0; index < WaveCount; ++index) {
    waves.push_back(stage.Add("NovaWave", VuskShape::Ring, index == 1 ? Cream : Violet, 0.75F));
    waves.back()->SetStroke(index == 0 ? 2.7F : 1.2F);
  }
  for (int index = 0; index < RayCount; ++index) {
    const float angle = Tau * static_cast<float>(index) / RayCount;
    rays.push_back(stage.Add("NovaRay", VuskShape::Glow, Cream, Vec2{0.1, 1.05}));
    // The ray's long side is its height, so after the turn it lies at a right angle to
    // FromAngle(angle); a shift along that perpendicular moves the ray along its own length.
    const Vec2 outwards = Vec2::FromAngle(angle).Perpendicular();
    rays.back()->GetNode().SetPosition(outwards * (0.38F * stage.cell)).SetRotation(Degrees(angle));
  }
  for (int index = 0; index < ShardCount; ++index) {
    AddShard(stage, index);
  }
}

float SupernovaBurst::Duration() const {
  return Lifetime;
}

void SupernovaBurst::Show(float elapsed) const {
  ShowCore(elapsed);
  ShowWaves(elapsed);
  ShowRays(elapsed);
  ShowShards(elapsed);
}

// Index 7, for example, flies at 140 degrees to a distance of 1.13 cells, in the second tint,
// after 0.045 seconds, turning at -95 degrees a second.
void SupernovaBurst::AddShard(const BurstStage& stage, int index) {
  const Color tint = ShardTints[index % 3];
  const float distance = (0.65F + 0.16F * static_cast<float>(index % 4)) * stage.cell;
  shards.push_back({.glow = stage.Add("EpicShardGlow", VuskShape::Glow, tint, 0.2F),
                    .art = stage.Add("NovaShard", VuskShape::Quelt, tint, 0.07F),
                    .reach = Vec2::FromAngle(Tau * static_cast<float>(index) / ShardCount) * distance,
                    .delay = 0.045F * static_cast<float>(index % 3),
                    .spin = index % 2 == 0 ? 115.0F : -95.0F});
}

void SupernovaBurst::ShowCore(float elapsed) const {
  const float flash = Flash(elapsed, 0.06F, 4.4F);
  const float progress = Clamp01(elapsed / Lifetime);
  SetEffectAlpha(halo, 0.48F * flash).SetScale(0.65F + 0.6F * progress);
  // The core grows by 0.8 in its first 0.16 seconds, then slowly reaches a scale of 1.75 at the
  // end.
  SetEffectAlpha(core, 0.9F * flash)
      .SetScale(0.45F + 0.8F * Clamp01(elapsed / 0.16F) + 0.5F * progress)
      .SetRotation(55 * elapsed);
}

void SupernovaBurst::ShowWaves(float elapsed) const {
  for (int index = 0; index < WaveCount; ++index) {
    const auto order = static_cast<float>(index);
    const float spread = Clamp01((elapsed - 0.1F * order) / 1.1F);
    SetEffectAlpha(waves[index], 0.7F * Swell(spread)).SetScale(0.8F + (1.4F + 0.15F * order) * spread);
  }
}

void SupernovaBurst::ShowRays(float elapsed) const {
  for (int index = 0; index < RayCount; ++index) {
    const float growth = Clamp01((elapsed - 0.018F * static_cast<float>(index)) / 0.75F);
    // Only the length grows, from 0.4 to 1.3; the width stays at 1.
    SetEffectAlpha(rays[index], 0.55F * Swell(growth)).SetScale({1, 0.4F + 0.9F * growth});
  }
}

void SupernovaBurst::ShowShards(float elapsed) const {
  for (const Shard& shard : shards) {
    // Held at zero until the delay is over, so a waiting shard stays at the centre.
    const float age = std::max(0.0F, elapsed - shard.delay);
    const Vec2 position = shard.reach * EaseOutQuad(age / ShardLifetime);
    const float alpha = Swell(age / ShardLifetime) * (0.7F + 0.3F * std::sin(18 * age + shard.spin));
    SetEffectAlpha(shard.glow, alpha / 2).SetPosition(position);
    SetEffectAlpha(shard.art, alpha).SetPosition(position).SetRotation(age * shard.spin);
  }
}

}  // namespace Vusk::UI
