// The floor of the battle and the two chips that fight on it.
#pragma once

#include <string>

#include "cups/cup/battle/cup_side.hpp"
#include "cups/cup/cup_section.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

class CupReplay;

/// Where a fighter of that side stands in a lane, as an anchor of the arena. Lanes converge into the distance.
Vec2 CupLanePoint(float lane, CupSide side);

class CupArena : public CupSection {
 public:
  CupArena(VuskApp& owner, const CupState& state, const CupReplay& roundReplay)
      : CupSection(owner, state), replay(roundReplay) {}

  void BuildCupArena(const Ref<Node>& parent);
  /// Puts the fighter's actor where, and as, it is at that moment of the replay. Needs the arena to be built.
  void RenderActor(const Networking::CupFighter& fighter, CupSide side, float elapsed) const;

  /// Empty while the screen shows no battle.
  [[nodiscard]] const Ref<Node>& Floor() const { return cupArena; }
  [[nodiscard]] const Ref<Node>& Marker(CupSide side) const { return actors[side].marker; }

 private:
  struct Actor {
    /// Moves between the lanes; the chip bobs, lunges and shakes inside it.
    Ref<Node> marker;
    Ref<Node> chip;
    Ref<VuskGraphic> face;
    std::string style;
  };

  [[nodiscard]] Actor CreateCupActor(const std::string& id, CupSide side) const;
  [[nodiscard]] float GlidingLane(const Networking::CupFighter& fighter, float elapsed) const;
  void AnimateCupActor(const Networking::CupFighter& fighter, CupSide side, float elapsed) const;

  const CupReplay& replay;
  Ref<Node> cupArena;
  PerSide<Actor> actors;
};

}  // namespace Vusk::UI
