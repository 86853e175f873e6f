/*
 * Builds the floor with one chip for each side and poses those chips anew for each moment of a
 * replay. BuildCupArena must run first, as it creates the nodes that RenderActor moves. The marker
 * then carries the lane position, taken from the replay's Move event, while the chip inside it
 * takes the bob, the shake and the lunge, so the two kinds of motion do not overwrite each other.
 */
#include "cups/cup/battle/cup_arena.hpp"

#include "app/board/chip_art.hpp"
#include "app/screen_kit.hpp"
#include "cups/cup/battle/cup_arena_graphic.hpp"
#include "cups/cup/replay/cup_replay.hpp"
#include "cups/sync/featured_sync.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr PerSide<const char*> MarkerNames{"YourPosition", "OpponentPosition"};
constexpr PerSide<float> Depths{0.2F, 0.72F};
constexpr PerSide<float> ChipSides{48, 43};
constexpr PerSide<double> BobPhases{0, 1.8};
constexpr PerSide<float> LungeReach{5, -5};

constexpr float GlideMs = 400;
constexpr float ShakeMs = 320;
constexpr float LungeMs = 360;

PlayerAppearance LookOf(const CupParticipant* participant) {
  if (participant && participant->appearance) {
    return *participant->appearance;
  }
  return {.shape = "shape_circle", .style = Core::CosmeticId::ChipClassic, .color = "mint", .colorHex = "#a9c5ab"};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  return text.starts_with('#') ? Color::Parse(text.substr(1)) : std::nullopt;
}

/// How far along the gesture that the event starts is; nothing before it and after it.
std::optional<float> Gesture(const CupRoundEvent* event, float elapsed, float lengthMs) {
  // A missing event yields -1, which the range test below rejects just like a gesture that has not
  // begun.
  const float progress = event ? (elapsed - static_cast<float>(event->atMs)) / lengthMs : -1;
  return progress >= 0 && progress < 1 ? std::optional(progress) : std::nullopt;
}

}  // namespace

// The spread around the middle lane shrinks with depth: lane 0 lies at x = 0.206 on the own side
// (depth 0.2) and at about 0.274 on the foe's (depth 0.72), while lane 1 is at 0.5 on both.
// Fractional lanes work too, and the glide relies on that.
Vec2 CupLanePoint(float lane, CupSide side) {
  const float depth = Depths[side];
  return {0.5 + (lane - 1) * (0.32 - 0.13 * depth), depth};
}

void CupArena::BuildCupArena(const Ref<Node>& parent) {
  cupArena = ui.Rect(parent, "CupArena");
  Element(cupArena).SetMinHeight(90).SetFlexibleHeight(1);
  cupArena->Add<CupArenaGraphic>();
  cupArena->Add<RectMask>();
  const CupFighter* foe = cup.OtherCupFighter();
  actors = {CreateCupActor(cup.Self().participantId, CupSide::Own), CreateCupActor(foe ? foe->id : "", CupSide::Foe)};
}

void CupArena::RenderActor(const CupFighter& fighter, CupSide side, float elapsed) const {
  Marker(side)->SetAnchor(CupLanePoint(GlidingLane(fighter, elapsed), side));
  AnimateCupActor(fighter, side, elapsed);
}

CupArena::Actor CupArena::CreateCupActor(const std::string& id, CupSide side) const {
  const PlayerAppearance look = LookOf(cup.Participant(id));
  const Ref<Node> marker = Centre(ui.Rect(cupArena, MarkerNames[side]), 52, 52);
  ui.Graphic(marker, "GroundShadow", VuskShape::Circle, Color::Black.WithAlpha(0.3F), 43, {0, -20})
      ->GetNode()
      .SetScale({1, 0.26});
  const Ref<Node> chip = SampleChip(ui, marker, look.color, ChipSides[side], look.shape, look.style);
  chip->SetName(fmt::format("CupCosmetic {} {} {}", look.shape, look.style, look.color));
  const Ref<VuskGraphic> face = chip->Find<VuskGraphic>("Face");
  // A colour that does not parse, such as one without the leading #, leaves the chip as SampleChip
  // made it.
  if (const std::optional<Color> color = ParseHtmlColor(look.colorHex)) {
    face->SetColor(*color);
    chip->Find<VuskGraphic>("Shadow")->SetColor(Darken(*color, 0.3F));
  }
  return {marker, chip, face, look.style};
}

float CupArena::GlidingLane(const CupFighter& fighter, float elapsed) const {
  const CupRoundEvent* move = replay.EventBy(fighter.id, CupEventType::Move);
  if (!move || app.ReducedMotion()) {
    return static_cast<float>(fighter.lane);
  }
  // A move that starts at 1000 ms has its last argument at 0.5 when 1200 ms have elapsed.
  return SmoothStep(static_cast<float>(move->fromLane), static_cast<float>(move->toLane),
                    (elapsed - static_cast<float>(move->atMs)) / GlideMs);
}

void CupArena::AnimateCupActor(const CupFighter& fighter, CupSide side, float elapsed) const {
  const Actor& actor = actors[side];
  const bool motion = !app.ReducedMotion() && app.Featured().Presenting(PlayMode::Cup);
  const float bob = motion ? static_cast<float>(std::sin(2.2 * host.Time() + BobPhases[side])) : 0;
  Vec2 offset{0, 1.2 * bob};
  // With the bob between -1 and 1, the pulse runs from 0.98 to 1.03. Without motion the scale
  // stays at 1, and the aurora below rests at its middle value, 0.5.
  float scale = motion && actor.style == Core::CosmeticId::ChipPulse ? 0.98F + 0.025F * (bob + 1) : 1;
  if (actor.style == Core::CosmeticId::ChipAurora) {
    actor.face->SetColor(AuroraFace((bob + 1) / 2));
  }
  if (const auto shake = Gesture(replay.HitOn(fighter.id), elapsed, ShakeMs); shake && motion) {
    // The swing starts at up to 4 units and fades linearly to nothing, over about four full waves.
    offset.x = 4 * (1 - *shake) * std::sin(25 * *shake);
  }
  if (const auto lunge = Gesture(replay.EventBy(fighter.id, CupEventType::Strike), elapsed, LungeMs); lunge && motion) {
    // Half a sine wave: the chip starts and ends at rest, and at the midpoint it is 5 units
    // towards the other side and 0.05 larger.
    const float thrust = std::sin(Pi * *lunge);
    offset.y += LungeReach[side] * thrust;
    scale += 0.05F * thrust;
  }
  // Offset and scale are computed from scratch on each call, so skipped or repeated frames leave
  // no drift.
  actor.chip->SetPosition(offset).SetScale(scale);
}

}  // namespace Vusk::UI
