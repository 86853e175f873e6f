// The player's own match: the lane battle with its replays, or the tie-break that follows a draw.
#pragma once

#include "cups/cup/battle/cup_arena.hpp"
#include "cups/cup/battle/cup_hud.hpp"
#include "cups/cup/battle/cup_order_controls.hpp"
#include "cups/cup/cup_section.hpp"
#include "cups/cup/replay/cup_effects.hpp"
#include "cups/cup/replay/cup_presentation.hpp"
#include "cups/cup/replay/cup_replay.hpp"

namespace Vusk::UI {

class CupBattle : public CupSection {
 public:
  using CupSection::CupSection;

  void BuildCupBattle(const Ref<Node>& parent);
  /// The line that says where the player stands in the stage: in a bout, through it, out of the cup or watching.
  void BuildCupMatchLine(const Ref<Node>& parent);
  /// Takes in a new snapshot. `previous` is the player's match as the one before had it, or null.
  void AdoptCupPresentation(const Networking::CupMatch* previous);
  /// Refreshes the controls or the tie-break's board from the snapshot.
  void Render();
  /// The frame step.
  void Update();

  [[nodiscard]] CupPresentation& Presentation() { return presentation; }

 private:
  void UpdateCupPresentation();

  CupReplay replay;
  CupHud hud{app, cup};
  CupArena arena{app, cup, replay};
  CupOrderControls controls{app, cup};
  CupEffects effects{app, cup, replay, arena, hud};
  CupPresentation presentation{app, cup, replay, effects};
  Ref<TextLabel> cupMatchText;
};

}  // namespace Vusk::UI
