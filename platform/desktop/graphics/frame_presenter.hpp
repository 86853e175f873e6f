// Shows frames in the framebuffer of the current window. Each frame is drawn only where it differs from the one
// before, into a target that is kept from frame to frame, and the window is then given what changed: the whole
// screen when its framebuffer no longer holds the last one. Where the
// same pieces at the start of the drawing order stay unchanged frame after frame (all that lies beneath a breathing
// button), they are drawn once into the target's underlay, and each changed area starts from a copy of it. Where one of
// those pieces changes in its place, the underlay is mended there from the frame drawn without it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop/graphics/frame_damage.hpp"
#include "platform/desktop/graphics/render_target.hpp"
#include "platform/desktop/graphics/renderer.hpp"

namespace Vusk {

/// What showing a frame changed in the window's framebuffer.
struct Presented {
  /// Nothing: the frame looks as the last one did, and the framebuffer was left alone.
  bool drawn = false;
  /// All of the framebuffer was drawn.
  bool whole = false;
  /// Otherwise, the areas of the framebuffer, in its pixels, outside which the frame looks as the last one did.
  std::vector<PixelArea> areas;
};

class FramePresenter {
 public:
  /// Shows the frames in the window's framebuffer, `window` (the window system's own is 0).
  explicit FramePresenter(Renderer& renderer, GLuint window = 0) : renderer(renderer), window(window) {}

  /// Draws the frame, with the screen stretched over the area of the window and the margin colour around it.
  Presented Show(const DrawList& frame, Vec2 windowPixels, const Rect& area, Color margin);
  /// The next frames are drawn and shown whole, changed or not: the window has lost what it showed, or its size has
  /// changed. Two of them, since a software driver may give the window's framebuffer its new size only when a frame
  /// has been shown, so that the first frame after a change of size can land in one of the old size.
  void Forget();
  /// The window's framebuffer no longer holds what was drawn into it, though the window may still show it, as after
  /// the window system has swapped it for another to show it: the next frame drawn in part fills it whole.
  void WindowBufferReplaced() { windowKept = false; }

  /// How many frames were drawn in part over the underlay.
  [[nodiscard]] long long FramesOverUnderlay() const { return overUnderlay; }
  /// How many times the underlay was drawn whole.
  [[nodiscard]] long long UnderlaysDrawn() const { return underlaysDrawn; }

 private:
  Renderer& renderer;
  GLuint window;
  std::optional<RenderTarget> target;
  /// Whether the window's framebuffer holds what the last frame drew into it.
  bool windowKept = false;
  /// How many frames to come are drawn whole.
  int wholeFrames = 0;
  FrameDamage damage;
  /// How many of the frame's first indices the underlay holds drawn; none while it does not hold those of the frame.
  std::optional<std::uint32_t> underlaid;
  /// Whether the last frame mended the underlay.
  bool mendedLast = false;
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
  long long underlaysDrawn = 0;
};

}  // namespace Vusk
