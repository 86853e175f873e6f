// Shows frames in the framebuffer of the current window. Each frame is drawn only where it differs from the one
// before, into a target that is kept from frame to frame, and the window is then given the whole screen.
#pragma once

#include <optional>

#include "platform/desktop/graphics/frame_damage.hpp"
#include "platform/desktop/graphics/render_target.hpp"
#include "platform/desktop/graphics/renderer.hpp"

namespace Vusk {

class FramePresenter {
 public:
  explicit FramePresenter(Renderer& renderer) : renderer(renderer) {}

  /// Draws the frame, with the screen stretched over the area of the window and the margin colour around it. False
  /// when the window's framebuffer was left alone, as the frame looks as the last one did.
  bool Show(const DrawList& frame, Vec2 windowPixels, const Rect& area, Color margin);
  /// The next frame is drawn and shown whole, changed or not: the window has lost what it showed.
  void Forget();

 private:
  Renderer& renderer;
  std::optional<RenderTarget> target;
  FrameDamage damage;
};

}  // namespace Vusk
