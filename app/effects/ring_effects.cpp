#include "app/effects/ring_effects.hpp"

#include "app/screen_kit.hpp"
#include "base/scope_exit.hpp"

namespace Vusk::UI {

Routine RingEffects::AnimateRingBurst(Ref<Node> /*stage*/, std::string /*effect*/, float /*cell*/) {
  co_return;  // TODO
}

Routine RingEffects::PreviewRingBurst(Ref<Node> parent, Vec2 at, std::string effect, float cell) {
  if (!parent) {
    co_return;
  }
  const Ref<Node> stage = Centre(ui.Rect(parent, "PreviewBurst"), 0, 0, at);
  const ScopeExit remove([&] {
    if (stage) {
      stage->Destroy();
    }
  });
  co_await AnimateRingBurst(stage, std::move(effect), cell);
}

float RingEffects::RingEffectDelta() const {
  constexpr float LongestStep = 0.05F;
  return host.Paused() ? 0 : std::min(host.DeltaTime(), LongestStep);
}

}  // namespace Vusk::UI
