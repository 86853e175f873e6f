/*
 * Chooses a burst by cosmetic id and plays it frame by frame on a stage node. AnimateRingBurst
 * leaves its parts to whoever owns the stage; PreviewRingBurst wraps it with a stage of its own
 * and removes that afterwards.
 */
#include "app/effects/ring_effects.hpp"

#include "app/effects/starlight_burst.hpp"
#include "app/effects/storm_burst.hpp"
#include "app/effects/supernova_burst.hpp"
#include "app/effects/volcano_burst.hpp"
#include "app/screen_kit.hpp"
#include "base/scope_exit.hpp"

namespace Vusk::UI {
namespace {

// An id that matches none of the tests gets the starlight burst, so the result is never null.
std::unique_ptr<Burst> MakeBurst(std::string_view effect, const BurstStage& stage) {
  if (effect == Core::CosmeticId::RingClassic) {
    return std::make_unique<ImpactBurst>(stage);
  }
  if (effect == Core::CosmeticId::RingVolcano) {
    return std::make_unique<VolcanoBurst>(stage);
  }
  if (effect == Core::CosmeticId::RingSupernova) {
    return std::make_unique<SupernovaBurst>(stage);
  }
  if (effect == Core::CosmeticId::RingStorm) {
    return std::make_unique<StormBurst>(stage);
  }
  return std::make_unique<StarlightBurst>(stage);
}

}  // namespace

Routine RingEffects::AnimateRingBurst(Ref<Node> stage, std::string effect, float cell) {
  // Looks at the routine's own `stage` by reference but keeps a copy of the run, so each call
  // compares the present state with the run at the start.
  const auto alive = [this, &stage, run = app.run] { return stage && run == app.run && !app.ReducedMotion(); };
  if (!alive()) {
    co_return;
  }
  const std::unique_ptr<Burst> burst = MakeBurst(effect, {.ui = ui, .root = stage, .cell = cell});
  for (float elapsed = 0; elapsed < burst->Duration() && alive();) {
    // Time moves on before drawing, so the last picture may fall at or just past Duration, and a
    // burst has to cope with that.
    elapsed += RingEffectDelta();
    burst->Show(elapsed);
    co_await NextFrame();
  }
}

Routine RingEffects::PreviewRingBurst(Ref<Node> parent, Vec2 at, std::string effect, float cell) {
  if (!parent) {
    co_return;
  }
  const Ref<Node> stage = Centre(ui.Rect(parent, "PreviewBurst"), 0, 0, at);
  // Runs on every way out, also when the routine is destroyed while it waits. The stage may have
  // gone before that, hence the test.
  const ScopeExit remove([&] {
    if (stage) {
      stage->Destroy();
    }
  });
  co_await AnimateRingBurst(stage, std::move(effect), cell);
}

float RingEffects::RingEffectDelta() const {
  constexpr float LongestStep = 0.05F;
  // A frame of 0.2 seconds counts as 0.05, so slow frames make an effect last longer instead of
  // cutting it short.
  return host.Paused() ? 0 : std::min(host.DeltaTime(), LongestStep);
}

}  // namespace Vusk::UI
