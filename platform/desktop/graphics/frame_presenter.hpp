// Shows frames in the framebuffer of the current window. Each frame is drawn only where it differs from the one
// before, into a target that is kept from frame to frame, and the window is then given the whole screen. Where the
// same pieces at the start of the drawing order stay unchanged frame after frame (all that lies beneath a breathing
// button), they are drawn once into the target's underlay, and each changed area starts from a copy of it.
#pragma once

#include <cstdint>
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

  /// How many frames were drawn in part over the underlay.
  [[nodiscard]] long long FramesOverUnderlay() const { return overUnderlay; }

 private:
  Renderer& renderer;
  std::optional<RenderTarget> target;
  FrameDamage damage;
  /// How many of the frame's first indices the underlay holds drawn; none while it does not hold those of the frame.
  std::optional<std::uint32_t> underlaid;
  /// The unchanged indices of the last frame.
  std::uint32_t lastUnchanged = 0;
  /// For how many frames running after the last one it has been the same.
  int sameStart = 0;
  static constexpr int FramesToGrow = 30;
  /// For how many frames running the unchanged indices must stay the same before an underlay is drawn; doubled, up to
  /// the most, each time one served fewer than `FramesWorthDrawing` frames, and one again when one served more.
  int framesToSettle = 1;
  static constexpr int MostFramesToSettle = 64;
  static constexpr long long FramesWorthDrawing = 30;
  /// The frames drawn over the underlay since it was drawn.
  long long servedFrames = 0;
  long long overUnderlay = 0;
};

}  // namespace Vusk
