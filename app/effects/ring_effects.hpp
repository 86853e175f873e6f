// Plays the bursts of the ring cosmetics, on the board and in the shop's preview.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

class RingEffects : public Controller {
 public:
  using Controller::Controller;

  /// Draws the burst of a ring cosmetic inside `stage`, sized for a cell of that side, and leaves its parts there. Ends
  /// early when the stage goes, `app.run` moves on or motion is reduced.
  Routine AnimateRingBurst(Ref<Node> stage, std::string effect, float cell);
  /// The same at a point of any node, cleared away at its end.
  Routine PreviewRingBurst(Ref<Node> parent, Vec2 at, std::string effect, float cell);

  /// The seconds by which board effects advance in this frame: none during a pause, and never so many that a slow frame
  /// skips a flash.
  [[nodiscard]] float RingEffectDelta() const;
};

}  // namespace Vusk::UI
