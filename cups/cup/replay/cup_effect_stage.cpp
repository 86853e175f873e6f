/*
 * Runs each effect as a routine of its own, which poses the effect's nodes frame by frame and
 * destroys them at the end. An effect is tied to the round and the floor present when Play was
 * called, so it cannot run on into the next round. The two layers are built on demand and shared
 * by later effects.
 */
#include "cups/cup/replay/cup_effect_stage.hpp"

#include "app/screen_kit.hpp"
#include "base/scope_exit.hpp"
#include "cups/cup/battle/cup_arena.hpp"
#include "cups/cup/replay/cup_replay.hpp"
#include "cups/sync/featured_sync.hpp"

namespace Vusk::UI {

// Needs a playing round, as Round() is dereferenced. The routine gets its arguments by value
// because it outlives this call.
void CupEffectStage::Play(CupEffect effect) {
  Start(Run(std::move(effect), arena.Floor(), replay.Round()->id));
}

Ref<Node> CupEffectStage::CupFxLayer() {
  if (!cupEffectLayer) {
    cupEffectLayer = BuildLayer("CupScreenEffects");
    // A layer built later lies over the earlier ones, so captions that already exist are raised
    // again.
    if (cupCaptionLayer) {
      cupCaptionLayer->BringToFront();
    }
  }
  return cupEffectLayer;
}

Ref<Node> CupEffectStage::CupCaptionLayer() {
  if (!cupCaptionLayer) {
    cupCaptionLayer = BuildLayer("CupScreenCaptions");
  }
  return cupCaptionLayer;
}

Routine CupEffectStage::Run(CupEffect effect, Ref<Node> floor, std::string roundId) {
  // Runs however the routine ends, even when the first check fails and nothing was ever posed.
  const ScopeExit clearAway([&effect] {
    for (const Ref<Node>& node : effect.nodes) {
      if (node) {
        node->Destroy();
      }
    }
  });
  // The check comes before each pose, and a pose always gets an age below effect.seconds, so its
  // progress starts at 0 and stays short of 1.
  for (float age = 0; age < effect.seconds && CupEffectAlive(floor, roundId, effect.allowStatic);
       age += co_await NextFrame()) {
    effect.pose(age);
  }
}

bool CupEffectStage::CupEffectAlive(const Ref<Node>& floor, const std::string& roundId, bool allowStatic) const {
  const Networking::CupRound* round = replay.Round();
  return floor && round && round->id == roundId && app.ServerNow() < round->resolutionEndsAt &&
         (allowStatic || !app.ReducedMotion()) && app.Featured().Presenting(PlayMode::Cup);
}

Ref<Node> CupEffectStage::BuildLayer(const char* name) const {
  const Ref<Node> layer = ui.Rect(app.shell, name);
  // The shell arranges its children in a column; without this the layer would be given a place in
  // it.
  Element(layer).SetIgnoreLayout();
  return Stretch(layer);
}

Vec2 PointIn(const Ref<Node>& layer, const Ref<Node>& node) {
  return node->BoundsIn(layer).Centre();
}

}  // namespace Vusk::UI
