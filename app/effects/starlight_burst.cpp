/*
 * Lights an impact and sends glints outwards on courses fixed by their index at construction; Show
 * derives the picture from the elapsed seconds alone.
 */
#include "app/effects/starlight_burst.hpp"

#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

constexpr int GlintCount = 16;
constexpr std::array GlintTints = {Hex("fff8da"), Hex("ecc579"), Hex("afd9d3")};

}  // namespace

StarlightBurst::StarlightBurst(const BurstStage& stage) : impact(stage, Hex("ffdfa0"), 1.5F) {
  for (int index = 0; index < GlintCount; ++index) {
    const Vec2 direction = Vec2::FromAngle(Tau * static_cast<float>(index) / GlintCount);
    // Speeds repeat every four glints and sizes every three: index 5 gets a speed of 0.77 and a
    // side of 0.111 cells.
    const float speed = 0.65F + 0.12F * static_cast<float>(index % 4);
    const float side = 0.075F + 0.018F * static_cast<float>(index % 3);
    const RingParticle::Look look{VuskShape::Quelt, GlintTints[index % 3], side};
    glints.emplace_back(stage, index, impact.Duration(), look, direction * speed);
  }
}

void StarlightBurst::Show(float elapsed) const {
  impact.Show(elapsed);
  for (const RingParticle& glint : glints) {
    // The brightness swings between 0.36 and 1; the spin serves here only to shift the phase of
    // the flicker.
    const float twinkle = 0.68F + 0.32F * std::sin(19 * elapsed + glint.spin);
    glint.Show(elapsed, glint.velocity * (0.95F * EaseOutQuad(glint.Progress(elapsed))), glint.velocity, twinkle);
  }
}

}  // namespace Vusk::UI
