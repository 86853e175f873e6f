/*
 * Turns the events of a replayed round into captions, rings, shards, a shield barrier and energy
 * flights. PresentCupEvent picks the effect by the event's type; each builder then makes its
 * nodes, captures them in a pose function of the age, and hands both to the stage, which owns
 * their end. Poses ask about reduced motion every frame, so a change of that setting takes hold in
 * the middle of an effect. All of it relies on a playing round, since the stage and the energy
 * flight read it.
 */
#include "cups/cup/replay/cup_effects.hpp"

#include "app/screen_kit.hpp"
#include "cups/cup/battle/cup_arena.hpp"
#include "cups/cup/battle/cup_hud.hpp"
#include "cups/cup/replay/cup_replay.hpp"
#include "cups/featured_layout.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr CupPopup DamagePopup{.name = "DamagePopup", .width = 96, .offset = {0, 54}, .framed = true};
constexpr CupPopup EnergyGainPopup{.name = "EnergyGainPopup", .width = 76, .offset = {-42, 30}};
constexpr CupPopup ShieldEnergyGainPopup{.name = "ShieldEnergyGainPopup", .width = 76, .offset = {-68, 18}};
constexpr CupPopup ShieldPopup{.name = "ShieldPopup"};
constexpr CupPopup ShieldAbsorbPopup{.name = "ShieldAbsorbPopup"};
constexpr CupPopup MissPopup{.name = "MissPopup"};

constexpr CupEnergySource FromFocus{"FocusCrystal", "EnergySpiralParticle"};
constexpr CupEnergySource FromShield{"ShieldEnergyCrystal", "ShieldEnergyParticle"};

constexpr PerSide<Color> DamageColors{Hex("ff929c"), Hex("ffdb8a")};
constexpr PerSide<Color> ImpulseColors{Hex("c9dba2"), Hex("e0ae8e")};
constexpr Color ShieldColor = Hex("91ead8");
constexpr Color CaptionOutline{0.015F, 0.04F, 0.06F, 0.9F};
constexpr Color DamagePlate{0.025F, 0.045F, 0.065F, 0.96F};
constexpr Color HaloColor{1, 0.85F, 0.42F, 0.9F};

constexpr float CaptionSeconds = 1.1F;
// Has to outlast the last ring of CupStrikeImpulse, which sets off at 2 × 0.065 = 0.13 s and takes
// 0.38 s, so it is done at 0.51 s.
constexpr float ImpulseSeconds = 0.58F;
constexpr float BarrierSeconds = 1.65F;
constexpr float ShardSeconds = 0.38F;
constexpr float HaloSeconds = 0.65F;
constexpr int ImpulseRings = 3;
constexpr int ShieldFacets = 6;
constexpr int ImpactShards = 7;
constexpr int EnergyParticles = 9;
/// The share of an energy flight for which its particles gather round the fighter.
constexpr float Gathering = 0.48F;

/// The point nearest to `wanted` at which a box of that size lies inside the area, with a little room to spare.
Vec2 KeptInside(const Rect& area, Vec2 size, Vec2 wanted) {
  // Half the box plus 2 units on each side: in an area from 0 to 300, a box 96 wide has its centre
  // held between 50 and 250. The area must exceed the box by at least 4 units each way, or the low
  // bound passes the high one.
  const Vec2 margin = size / 2 + Vec2{2, 2};
  const Vec2 low = area.Min() + margin;
  const Vec2 high = area.Max() - margin;
  return {Clamp(wanted.x, low.x, high.x), Clamp(wanted.y, low.y, high.y)};
}

Vec2 CupEnergyCurve(Vec2 from, Vec2 to, float t) {
  // A quadratic Bézier curve, found by repeated interpolation. The control point is the midpoint
  // moved by (32, 38), and the curve bends half as far: at t = 0.5 it passes (16, 19) away from
  // the straight line's middle.
  const Vec2 control = (from + to) / 2 + Vec2{32, 38};
  return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

/// How much of its way a crystal or a particle that sets off late by `delay` has flown.
float Flown(float progress, float delay = 0) {
  // The flight takes up what is left after the gathering: without delay, progress 0.74 gives (0.74
  // − 0.48) / 0.52 = 0.5 of the way before smoothing.
  return SmoothStep(0, 1, (progress - Gathering - delay) / (1 - Gathering));
}

void PoseEnergyParticle(Node& particle, float index, Vec2 from, Vec2 to, float progress) {
  // The circle narrows as it turns. At the end of the gathering its radius is 36 × 0.04 = 1.44, so
  // the change to the curve, which begins at `from`, hardly shows as a jump.
  const Vec2 orbit = Vec2::FromAngle(5.6F * progress + Tau * index / EnergyParticles) * Lerp(36, 0, 2 * progress);
  // Each particle leaves 0.013 after the one before it, which draws the swarm out into a trail:
  // number 2 sets off at progress 0.506.
  particle.SetPosition(progress < Gathering ? from + orbit : CupEnergyCurve(from, to, Flown(progress, 0.013F * index)));
  particle.SetRotation(180 * progress + 40 * index);
}

/// Calls the action with each node and its index, which the poses use in their sums.
void ForEachNumbered(const std::vector<Ref<Node>>& nodes, const auto& action) {
  float index = 0;
  for (const Ref<Node>& node : nodes) {
    action(*node, index++);
  }
}

}  // namespace

// Sound and picture are chosen apart: a Move has a cue but no effect, and an EnergyGain of 0 still
// has its cue although PresentCupEvent draws nothing for it.
std::string CupEventSound(const std::string& type) {
  struct Cue {
    std::string_view type;
    const char* name;
  };
  static constexpr std::array Cues = {
      Cue{CupEventType::Move, "CupMove"},           Cue{CupEventType::Focus, "CupFocus"},
      Cue{CupEventType::EnergyGain, "CupFocus"},    Cue{CupEventType::Shield, "CupShield"},
      Cue{CupEventType::ShieldAbsorb, "CupShield"}, Cue{CupEventType::Strike, "CupStrike"},
      Cue{CupEventType::Damage, "CupHit"},          Cue{CupEventType::Miss, "CupMiss"},
  };
  const Cue* cue = FindBy(Cues, &Cue::type, type);
  return cue ? cue->name : "";
}

void CupEffects::PresentCupEvent(const CupRoundEvent& event) {
  if (!arena.Floor()) {
    return;
  }
  // The side of whoever acted. Damage is the exception: PresentDamage shows it on the target's
  // side.
  const CupSide side = SideOf(event.actorId);
  if (event.type == CupEventType::Shield) {
    CupShieldBarrier(side);
    CupFloatingCaption(side, ShieldPopup, "ЩИТ · 30", ShieldColor, 16);
  } else if (event.type == CupEventType::ShieldAbsorb) {
    CupFloatingCaption(side, ShieldAbsorbPopup, fmt::format("Поглощено {}", event.amount), palette.goalColor, 14);
  } else if (event.type == CupEventType::Miss) {
    CupFloatingCaption(side, MissPopup, "Промах", palette.muted, 16);
  } else if (event.type == CupEventType::Damage) {
    PresentDamage(event);
  } else if (event.type == CupEventType::EnergyGain && event.amount > 0) {
    CupFloatingCaption(side, ShieldEnergyGainPopup, fmt::format("+{}", event.amount), palette.accent, 28);
    CupEnergyGain(event.actorId, FromShield);
  } else if (event.type == CupEventType::Focus) {
    PresentFocus(event);
  } else if (event.type == CupEventType::Strike) {
    CupStrikeImpulse(side, event.lane);
  }
}

void CupEffects::PresentDamage(const CupRoundEvent& event) {
  const CupSide side = SideOf(event.targetId);
  CupFloatingCaption(side, DamagePopup, fmt::format("−{}", event.amount), DamageColors[side], 28);
  CupImpactShards(side, DamageColors[side]);
}

void CupEffects::PresentFocus(const CupRoundEvent& event) {
  const CupSide side = SideOf(event.actorId);
  if (event.amount > 0) {
    CupFloatingCaption(side, EnergyGainPopup, "+1", palette.accent, 28);
    CupEnergyGain(event.actorId, FromFocus);
  } else {
    CupFloatingCaption(side, EnergyGainPopup, "Энергия полна", palette.accent, 14);
  }
}

// The caption follows the fighter's marker while it rises, and is held inside the floor's bounds
// so that it is not cut off at the edge.
void CupEffects::CupFloatingCaption(CupSide side, const CupPopup& popup, std::string caption, Color color, int size) {
  const Ref<Node> layer = stage.CupCaptionLayer();
  const Ref<Node> group = Centre(ui.Rect(layer, popup.name), popup.width, 40);
  if (popup.framed) {
    // Two plates, one in the other: the outer one in the caption's colour shows as a rim of 2
    // units round the dark one, and the radii 9 and 7 keep that rim even at the corners.
    group->Add<VuskGraphic>(VuskShape::Rounded, color)->SetRadius(9);
    Stretch(ui.Graphic(group, "DamagePlate", VuskShape::Rounded, DamagePlate)->SetRadius(7), 2);
  } else {
    group->SendToBack();
  }
  const Ref<TextLabel> label = CentredLine(ui, group, std::string(popup.name) + "Text", size, color);
  Stretch(label->SetText(std::move(caption)).SetBold().SetOutline(CaptionOutline, {1, -1}));

  // The copy capture also copies `popup`, though it came in as a reference; the pose runs long
  // after this call has returned.
  const auto pose = [=, this](float age) {
    // With reduced motion the age is held at 0, which leaves the caption unscaled, unmoved and
    // opaque until its time is up.
    const float moving = app.ReducedMotion() ? 0 : age;
    const float progress = moving / CaptionSeconds;
    // One pulse at the start: the scale peaks at 1.18 after 0.125 s and is back at 1 after 0.25 s.
    const float scale = 1 + 0.18F * std::sin(Pi * Clamp01(4 * moving));
    const Vec2 wanted = PointIn(layer, arena.Marker(side)) + popup.offset + Vec2{0, 28 * progress};
    group->SetScale(scale).SetPosition(KeptInside(arena.Floor()->BoundsIn(layer), group->Size() * scale, wanted));
    // Opaque for the first two thirds, about 0.73 s, then fades out over the rest.
    label->SetAlpha(Clamp01(3 * (1 - progress)));
  };
  stage.Play({.seconds = CaptionSeconds, .allowStatic = true, .nodes = {group}, .pose = pose});
}

// Has no still form: under reduced motion the stage's first check fails, and the rings are
// destroyed without being posed. They are children of the floor and move by anchor, not by
// position in a layer.
void CupEffects::CupStrikeImpulse(CupSide side, int lane) {
  std::vector<Ref<Node>> rings;
  for (int index = 0; index < ImpulseRings; ++index) {
    const std::string name = fmt::format("StrikeImpulse {}", index);
    const Ref<Node> ring = ui.Graphic(arena.Floor(), name, VuskShape::Ring, ImpulseColors[side])->SetStroke(2.2F);
    rings.emplace_back(ring->SetScale({1, 0.55}));
  }
  const Vec2 from = arena.Marker(side)->AnchorMin();
  const Vec2 to = CupLanePoint(static_cast<float>(lane), Opposite(side));
  const auto pose = [=](float age) {
    ForEachNumbered(rings, [&](Node& ring, float index) {
      // A ring that has not set off yet has t = 0, where the sine makes it invisible, and it
      // vanishes again at t = 1. The way is eased out: at t = 0.5 a ring has covered 0.75 of it
      // and measures 47 units.
      const float t = Clamp01((age - 0.065F * index) / 0.38F);
      ring.SetAnchor(Lerp(from, to, 1 - (1 - t) * (1 - t))).SetSizeDelta(Vec2{1, 1} * (22 + 50 * t));
      ring.Get<VuskGraphic>()->SetAlpha((0.8F - 0.14F * index) * Clamp01(std::sin(Pi * t)));
    });
  };
  stage.Play({.seconds = ImpulseSeconds, .nodes = rings, .pose = pose});
}

void CupEffects::CupShieldBarrier(CupSide side) {
  const Ref<Node> layer = stage.CupFxLayer();
  const Ref<Node> barrier = ui.Rect(layer, "ShieldBarrier");
  ui.Graphic(barrier, "ShieldBarrierGlow", VuskShape::Glow, ShieldColor.WithAlpha(0.3F), 96);
  const Ref<Node> icon = ui.EconomyIcon(barrier, "ShieldMaterialization", "CupShield-v021", 64);
  std::vector<Ref<Node>> facets;
  for (int index = 0; index < ShieldFacets; ++index) {
    const std::string name = fmt::format("ShieldFacet {}", index);
    const Ref<Node> facet = ui.Graphic(barrier, name, VuskShape::Triangle, ShieldColor.WithAlpha(0.7F));
    facets.emplace_back(Centre(facet, 15, 20).SetRotation(static_cast<float>(60 * index - 90)));
  }
  const auto pose = [=, this](float age) {
    const bool motion = !app.ReducedMotion();
    // Reduced motion shows the barrier as it stands at the end of its time, with the facets
    // already spread out.
    const float shown = motion ? age : BarrierSeconds;
    barrier->SetPosition(PointIn(layer, arena.Marker(side)));
    // The icon swells from 0.4 to 1.2 within 0.22 s and settles at 1 by 0.42 s.
    icon->SetScale(shown < 0.22F ? SmoothStep(0.4F, 1.2F, shown / 0.22F) : Lerp(1.2F, 1, (shown - 0.22F) / 0.2F));
    const float wobble = motion ? 0.025F * std::sin(3 * age) : 0;
    ForEachNumbered(facets, [&](Node& facet, float index) {
      facet.SetPosition(Vec2::FromAngle(Tau * index / ShieldFacets + wobble) * SmoothStep(9, 39, shown / 0.38F));
    });
  };
  // Listing the barrier is enough, as the glow, the icon and the facets are its children.
  stage.Play({.seconds = BarrierSeconds, .allowStatic = true, .nodes = {barrier}, .pose = pose});
}

void CupEffects::CupImpactShards(CupSide side, Color color) {
  const Ref<Node> layer = stage.CupFxLayer();
  std::vector<Ref<Node>> shards;
  for (int index = 0; index < ImpactShards; ++index) {
    const Ref<Node> shard = ui.Graphic(layer, fmt::format("ImpactShard {}", index), VuskShape::Diamond, color);
    shards.emplace_back(shard->SetSizeDelta({2 * (index % 3) + 5, 3 * (index % 2) + 8}));
  }
  // Taken once, so the shards fly out from where the hit landed even if the marker moves on.
  const Vec2 centre = PointIn(layer, arena.Marker(side));
  const auto pose = [=](float age) {
    const float t = age / ShardSeconds;
    ForEachNumbered(shards, [&](Node& shard, float index) {
      shard.SetPosition(centre + Vec2::FromAngle(Tau * index / ImpactShards) * (9 + 33 * t));
      shard.SetRotation(120 * t + 35 * index).Get<VuskGraphic>()->SetAlpha(1 - t);
    });
  };
  stage.Play({.seconds = ShardSeconds, .nodes = shards, .pose = pose});
}

void CupEffects::CupEnergyGain(const std::string& actorId, const CupEnergySource& source) {
  const CupRound& round = *replay.Round();
  const CupFighter* after = FindBy(round.afterFighters, &CupFighter::id, actorId);
  const Ref<Node> segment = after ? hud.EnergySegment(SideOf(actorId), after->energy) : nullptr;
  if (!segment) {
    return;
  }
  const Ref<Node> layer = stage.CupFxLayer();
  const Vec2 from = PointIn(layer, arena.Marker(SideOf(actorId))) + Vec2{15, 8};
  const Vec2 to = PointIn(layer, segment);
  const Ref<Node> crystal = ui.EconomyIcon(layer, source.crystalName, "CupFocus-v021", 48);
  const std::vector<Ref<Node>> particles = BuildEnergyParticles(layer, source);

  // The flight is hurried so as to land before the reveal ends.
  const float seconds =
      Clamp(static_cast<float>(round.resolutionEndsAt - app.ServerNow()) / 1000 - 0.06F, 0.25F, 1.25F);
  const auto pose = [=, this, landed = false](float age) mutable {
    const bool motion = !app.ReducedMotion();
    const float progress = age / seconds;
    const float flown = Flown(progress);
    // Grows from 0.35 to 1.15 in the first fifth, holds that size while the particles gather, then
    // shrinks to 0.38 as it lands.
    const float scale = progress < 0.2F ? Lerp(0.35F, 1.15F, progress / 0.2F) : 1.15F - 0.77F * flown;
    crystal->SetPosition(motion ? CupEnergyCurve(from, to, flown) : from).SetScale(motion ? scale : 1);
    ForEachNumbered(particles, [&](Node& node, float index) { PoseEnergyParticle(node, index, from, to, progress); });
    // `landed` lives in the pose itself, hence `mutable`. The exchange is reached only once the
    // crystal is nearly there, or at once under reduced motion, so the halo starts a single time.
    if ((flown > 0.85F || !motion) && !std::exchange(landed, true)) {
      CupEnergyHalo(segment);
    }
  };
  CupEffect flight{.seconds = seconds, .allowStatic = true, .nodes = particles, .pose = pose};
  flight.nodes.push_back(crystal);
  stage.Play(std::move(flight));
}

std::vector<Ref<Node>> CupEffects::BuildEnergyParticles(const Ref<Node>& layer, const CupEnergySource& source) const {
  std::vector<Ref<Node>> particles;
  // Reduced motion ends the loop before its first pass, so the list is empty and the crystal
  // stands alone.
  for (int index = 0; index < EnergyParticles && !app.ReducedMotion(); ++index) {
    particles.emplace_back(ui.Graphic(layer, fmt::format("{} {}", source.particleName, index), VuskShape::Quelt,
                                      index % 2 == 0 ? Hex("a6edc9") : Hex("ffe093"), index % 3 == 0 ? 14 : 9));
  }
  return particles;
}

void CupEffects::CupEnergyHalo(const Ref<Node>& segment) {
  // A child of the segment, so it needs no position in a layer. It is played as an effect of its
  // own and can outlast the flight that started it, though not the round.
  const Ref<VuskGraphic> halo = ui.Graphic(segment, "EnergyGainGlow", VuskShape::Glow, HaloColor);
  Centre(halo, 30, 23);
  const auto pose = [=, this](float age) {
    const bool motion = !app.ReducedMotion();
    const float t = age / HaloSeconds;
    halo->SetAlpha(motion ? 1 - t : 0.65F).GetNode().SetScale(motion ? Lerp(1, 1.65F, t) : 1);
  };
  stage.Play({.seconds = HaloSeconds, .allowStatic = true, .nodes = {halo}, .pose = pose});
}

}  // namespace Vusk::UI
