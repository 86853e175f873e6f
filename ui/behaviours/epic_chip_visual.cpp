/*
 * Draws the solar and void decorations of a chip. Choosing a style discards the old decoration and
 * builds a new node tree under one host; each late update then recolours the face and moves the
 * parts. Poses are computed from absolute time rather than accumulated, and the build and
 * animation steps share the order of the lists, where a light and a satellite of equal index form
 * a pair.
 */
#include "ui/behaviours/epic_chip_visual.hpp"

#include <cmath>

#include "base/lists.hpp"
#include "core/economy/economy_state.hpp"
#include "ui/colors.hpp"
#include "ui/placement.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

// Both builders must add this many lights and satellites, because the orbit indexes the two lists
// up to it.
constexpr int Satellites = 6;
// Sizes are in sides of the chip: with a side of 100 the corona is 130 across.
constexpr Vec2 Square(1, 1);
constexpr Vec2 CoronaSize = Square * 1.3F;
constexpr Vec2 SatelliteSize = Square * 0.055F;

Vec2 RingSize(int index) {
  return Square * (1.07F + 0.09F * index);
}

float Turned(double degreesPerSecond, double seconds) {
  // Reduced in double before narrowing, so long running times do not make the rotation jerky: 14
  // degrees a second for 30 seconds is 420, giving 60.
  return static_cast<float>(std::fmod(degreesPerSecond * seconds, 360));
}

}  // namespace

void EpicChipVisual::SetStyle(const std::string& id) {
  if (id == style) {
    return;
  }
  // Set before building, since the host's name and the choice of look both read it.
  style = id;
  if (host) {
    host->Destroy();
  }
  // These refer to children of the destroyed host.
  rings.clear();
  lights.clear();
  satellites.clear();
  if (IsOneOf(id, {Core::CosmeticId::ChipSolar, Core::CosmeticId::ChipVoid})) {
    CreateHost();
    IsSolar() ? BuildSolar() : BuildVoid();
  }
}

bool EpicChipVisual::IsSolar() const {
  return style == Core::CosmeticId::ChipSolar;
}

void EpicChipVisual::CreateHost() {
  host = GetNode().AddChild("EpicChip " + style);
  Centre(host, 0, 0);
  // Above the face, but beneath whatever the player must read on the chip.
  for (const char* name : {"ChipChain", "GoalRing", "Impulse"}) {
    // The first name found decides. Taking its index puts the host just beneath it; with none
    // found the host stays where it was added.
    if (const Ref<Node> cover = GetNode().Find(name)) {
      host->SetSiblingIndex(cover->SiblingIndex());
      return;
    }
  }
}

void EpicChipVisual::BuildSolar() {
  corona = Art("CoronaGlow", VuskShape::Glow, Hex("ffa640"), CoronaSize);
  for (int i = 0; i < 2; ++i) {
    rings.emplace_back(Art("SolarCorona", VuskShape::Ring, Hex("ffe29d"), RingSize(i))->SetStroke(1.4F));
  }
  for (int i = 0; i < Satellites; ++i) {
    lights.push_back(Art("SolarFlare", VuskShape::Glow, Hex("ffb23c"), {0.24, 0.36}));
    satellites.push_back(Art("SolarQuelt", VuskShape::Quelt, Hex("fff1bd"), SatelliteSize));
  }
}

void EpicChipVisual::BuildVoid() {
  corona = Art("CoronaGlow", VuskShape::Glow, Hex("b18cff"), CoronaSize);
  for (int i = 0; i < 3; ++i) {
    rings.emplace_back(
        Art("GravityLens", VuskShape::Ring, Hex(i == 1 ? "80e4e2" : "c8a9ff"), RingSize(i))->SetStroke(1.15F));
  }
  for (int i = 0; i < Satellites; ++i) {
    lights.push_back(Art("OrbitalGlow", VuskShape::Glow, Hex("ae95ff"), {0.12, 0.12}));
    satellites.push_back(Art("OrbitDust", VuskShape::Circle, Hex(i % 2 == 1 ? "8aebdd" : "e0d2ff"), SatelliteSize));
  }
}

Ref<VuskGraphic> EpicChipVisual::Art(const char* title, VuskShape shape, Color tint, Vec2 sizeInSides) {
  return host->AddChild(title)->SetSize(sizeInSides * side).Add<VuskGraphic>(shape, tint);
}

void EpicChipVisual::LateUpdate(const FrameTime& time) {
  if (!host || !face) {
    return;
  }
  const bool animated = !(reducedMotion && reducedMotion());
  // Time zero gives a still but complete pose, so reduced motion keeps the decoration.
  const double seconds = animated ? time.now : 0;
  const float wave = Wave(2.1 * seconds);
  IsSolar() ? AnimateSolar(seconds, wave) : AnimateVoid(seconds, wave);
  AnimateOrbit(seconds, animated);
}

void EpicChipVisual::AnimateSolar(double seconds, float wave) {
  face->SetColor(Lerp(Hex("d17b20"), Hex("f2ae39"), 0.75F * wave));
  corona->SetColor(Hex("ffaf37").WithAlpha(0.35F + 0.13F * wave));
  for (int i = 0; i < Count(rings); ++i) {
    rings[i]->SetColor(Hex("ffe2a0").WithAlpha(0.72F));
    // The squash to 0.88 and 0.95 of the height makes the turning visible, which a perfect circle
    // would hide.
    rings[i]->GetNode().SetScale({1, 0.88 + 0.07 * i}).SetRotation(Turned(i == 0 ? 14 : -11, seconds));
  }
}

void EpicChipVisual::AnimateVoid(double seconds, float wave) {
  face->SetColor(Lerp(Hex("211d40"), Hex("483760"), 0.55F * wave));
  corona->SetColor(Hex("9d73f5").WithAlpha(0.3F));
  // Only alpha is set, which keeps the middle ring's own tint. The rings start tilted by 24, 70
  // and 116 degrees.
  for (int i = 0; i < Count(rings); ++i) {
    rings[i]->SetAlpha(0.55F);
    rings[i]
        ->GetNode()
        .SetScale({1.13, 0.47 + 0.18 * i})
        .SetRotation(Turned(i % 2 == 1 ? -9 : 13, seconds) + 24 + 46 * i);
  }
}

void EpicChipVisual::AnimateOrbit(double seconds, bool animated) {
  const Vec2 orbit = side * (IsSolar() ? Vec2(0.51, 0.51) : Vec2(0.57, 0.57 * 0.65));
  // The speeds are in radians: about 29 degrees a second for solar, and about 37 the other way for
  // void.
  const float lead = Turned(Degrees(IsSolar() ? 0.5F : -0.65F), seconds);
  for (int i = 0; i < Satellites; ++i) {
    const float degrees = lead + 360.0F * i / Satellites;
    const Vec2 position = orbit * Vec2::FromAngle(Radians(degrees));
    // The offset of 1.7 keeps neighbours from flickering together; the range is 0.25 to 0.75, or a
    // steady 0.6 without motion.
    const auto flicker = static_cast<float>(animated ? 0.5 + 0.25 * std::sin(3.2 * seconds + 1.7 * i) : 0.6);
    lights[i]->SetAlpha(0.65F * flicker);
    // Points the tall axis of a flare away from the centre: at 90 degrees, the top, no turn is
    // needed.
    lights[i]->GetNode().SetPosition(position).SetRotation(degrees - 90);
    satellites[i]->GetNode().SetPosition(position).SetRotation(Turned(-35, seconds));
  }
}

}  // namespace Vusk::UI
