/*
 * Throws embers up from an impact, over a row of flames and smoke. Ember paths come from the
 * closed formula for constant acceleration, and flames and smoke from the elapsed seconds too, so
 * a frame never depends on an earlier one. Embers are given the impact's duration, which is also
 * that of the burst.
 */
#include "app/effects/volcano_burst.hpp"

namespace Vusk::UI {
namespace {

constexpr int EmberCount = 20;
constexpr int PlumeCount = 5;
constexpr std::array EmberTints = {Hex("fff1a6"), Hex("ffc55b"), Hex("f57039")};
/// Cells a second, each second.
constexpr Vec2 Gravity{0, -2.3};

}  // namespace

VolcanoBurst::VolcanoBurst(const BurstStage& stage)
    : cell(stage.cell), impact(stage, Hex("ff9847"), 1.35F, Hex("fff2be")) {
  for (int index = 0; index < EmberCount; ++index) {
    const Vec2 direction = Vec2::FromAngle(Tau * static_cast<float>(index) / EmberCount);
    const auto grade = static_cast<float>(index % 3);
    const RingParticle::Look look{VuskShape::Circle, EmberTints[index % 3], 0.06F + 0.018F * grade};
    // The sideways speed follows the direction, but the upward one is at least 0.8, so embers from
    // the lower half rise as well. Index 5 has the direction (0, 1) and starts upwards at 2.15
    // cells a second; it turns after about 0.93 seconds, one cell up.
    const Vec2 velocity{(0.55F + 0.15F * grade) * direction.x, 0.8F + 1.35F * std::abs(direction.y)};
    embers.emplace_back(stage, index, impact.Duration(), look, velocity);
  }
  for (int index = 0; index < PlumeCount; ++index) {
    smoke.push_back(stage.Add("WarmSmoke", VuskShape::Glow, Hex("bb8b68"), 0.65F));
  }
  for (int index = 0; index < PlumeCount; ++index) {
    flames.push_back(stage.Add("Flame", VuskShape::Glow, Hex(index % 2 == 0 ? "fff1b0" : "ff7d38"), Vec2{0.22, 0.85}));
  }
}

void VolcanoBurst::Show(float elapsed) const {
  impact.Show(elapsed);
  ShowEmbers(elapsed);
  ShowPlumes(elapsed);
}

void VolcanoBurst::ShowEmbers(float elapsed) const {
  for (const RingParticle& ember : embers) {
    const float age = ember.Age(elapsed);
    ember.Show(elapsed, ember.velocity * age + Gravity * (age * age / 2), ember.velocity + Gravity * age);
  }
}

void VolcanoBurst::ShowPlumes(float elapsed) const {
  for (int index = 0; index < PlumeCount; ++index) {
    // Taking 2 from the place centres the five plumes, so a change to PlumeCount needs a new
    // middle in both positions.
    const auto place = static_cast<float>(index);
    const float rise = std::max(0.0F, elapsed - 0.055F * place);
    SetEffectAlpha(smoke[index], 0.2F * Swell(rise / 1.2F))
        .SetPosition(Vec2{0.11F * (place - 2), 0.2F + 0.5F * rise} * cell)
        .SetScale(0.5F + 1.7F * rise);
    SetEffectAlpha(flames[index], 0.8F * Flash(elapsed, 0.05F, 4))
        .SetPosition(Vec2{0.07F * (place - 2), 0.28F} * cell)
        .SetScale({1, 1 + 0.2F * std::sin(14 * elapsed + place)});
  }
}

}  // namespace Vusk::UI
