/*
 * Chooses between the lane battle and the tie-break when the screen is built, then drives
 * whichever is there. A new snapshot goes through AdoptCupPresentation, Render refreshes what the
 * player can choose, and Update runs each frame. The frame step takes the fighters from the
 * snapshot, lets the replay turn them into what should be seen at that moment, and hands the same
 * result to the HUD and the arena, so both agree.
 */
#include "cups/cup/battle/cup_battle.hpp"

#include "app/screen_kit.hpp"
#include "cups/cup/cup_texts.hpp"
#include "cups/cup/cup_tie_board.hpp"
#include "cups/featured_layout.hpp"

namespace Vusk::UI {

using Networking::CupFighter;
using Networking::CupMatch;

void CupBattle::BuildCupBattle(const Ref<Node>& parent) {
  BuildCupMatchLine(parent);
  const CupMatch* match = cup.MyCupMatch();
  if (!match) {
    return;
  }
  // In a tie-break the HUD, arena and controls are not built here, so the frame step must do
  // without them.
  if (InTieBreak(*match)) {
    app.CupTie().BuildCupTie(parent);
    return;
  }
  hud.BuildCupFighterHud(parent);
  hud.BuildCupRoundTimer(parent);
  arena.BuildCupArena(parent);
  controls.Build(parent);
}

void CupBattle::BuildCupMatchLine(const Ref<Node>& parent) {
  cupMatchText = CentredLine(ui, parent, "CupMyMatch", 13, palette.goalColor, 18);
}

void CupBattle::AdoptCupPresentation(const CupMatch* previous) {
  controls.FollowRound();
  presentation.Adopt(previous);
}

void CupBattle::Render() {
  app.CupTie().RefreshCupTie();
  controls.RefreshCupOrderChoices();
}

void CupBattle::Update() {
  if (cupMatchText) {
    cupMatchText->SetText(CupOwnMatchLine(cup, app.ServerNow()));
  }
  app.CupTie().Update();
  controls.RefreshCupOrderAvailability();
  UpdateCupPresentation();
}

void CupBattle::UpdateCupPresentation() {
  const CupMatch* match = cup.MyCupMatch();
  if (!match) {
    return;
  }
  // Comes before the check for a floor, so the presentation goes on being updated when no arena is
  // shown.
  presentation.Update(*match);
  if (!arena.Floor()) {
    return;
  }
  const float elapsed = replay.CupPresentationElapsed(host.Time());
  // Under the older combat rules, reduced motion shows a round's outcome at once.
  const bool staged = !app.ReducedMotion() || cup.ShieldGivesEnergy();
  const PerSide<const CupFighter*> fighters{cup.MyCupFighter(), cup.OtherCupFighter()};
  for (const CupSide side : CupSides) {
    if (const CupFighter* served = fighters[side]) {
      // The snapshot may already hold the round's outcome, so the replay works out a copy for this
      // moment and the served fighter stays untouched.
      const CupFighter shown = staged ? replay.PresentedCupFighter(*served, elapsed, cup.ShieldGivesEnergy()) : *served;
      hud.RenderCupFighterHud(shown, side);
      arena.RenderActor(shown, side, elapsed);
    }
  }
  hud.RenderTimer(*match);
}

}  // namespace Vusk::UI
