// What each event of a replayed round looks and sounds like.
#pragma once

#include <string>
#include <vector>

#include "cups/cup/battle/cup_side.hpp"
#include "cups/cup/cup_section.hpp"
#include "cups/cup/replay/cup_effect_stage.hpp"

namespace Vusk::UI {

class CupHud;

/// A kind of caption that floats up from a fighter.
struct CupPopup {
  const char* name = "";
  float width = 144;
  /// From the fighter.
  Vec2 offset{0, 30};
  /// A framed caption also stays in front of the others.
  bool framed = false;
};

/// Names the parts of an energy flight by what the energy came from.
struct CupEnergySource {
  const char* crystalName;
  const char* particleName;
};

/// The name of the event's cue; "" for a type that has none.
std::string CupEventSound(const std::string& type);

class CupEffects : public CupSection {
 public:
  CupEffects(VuskApp& owner, const CupState& state, const CupReplay& roundReplay, const CupArena& battleArena,
             const CupHud& battleHud)
      : CupSection(owner, state), replay(roundReplay), arena(battleArena), hud(battleHud) {}

  /// Only during a replay.
  void PresentCupEvent(const Networking::CupRoundEvent& event);

 private:
  [[nodiscard]] CupSide SideOf(const std::string& id) const { return cup.IsSelf(id) ? CupSide::Own : CupSide::Foe; }
  void PresentDamage(const Networking::CupRoundEvent& event);
  void PresentFocus(const Networking::CupRoundEvent& event);

  void CupFloatingCaption(CupSide side, const CupPopup& popup, std::string caption, Color color, int size);
  void CupStrikeImpulse(CupSide side, int lane);
  void CupShieldBarrier(CupSide side);
  void CupImpactShards(CupSide side, Color color);
  void CupEnergyGain(const std::string& actorId, const CupEnergySource& source);
  [[nodiscard]] std::vector<Ref<Node>> BuildEnergyParticles(const Ref<Node>& layer,
                                                            const CupEnergySource& source) const;
  void CupEnergyHalo(const Ref<Node>& segment);

  const CupReplay& replay;
  const CupArena& arena;
  const CupHud& hud;
  CupEffectStage stage{app, replay, arena};
};

}  // namespace Vusk::UI
