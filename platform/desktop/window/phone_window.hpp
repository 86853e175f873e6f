// The game's window, shaped like a phone.
#pragma once

#include <optional>

#include "platform/desktop/graphics/frame_presenter.hpp"
#include "platform/desktop/graphics/gl_window.hpp"
#include "platform/desktop/graphics/renderer.hpp"
#include "platform/desktop/window/sub_buffer_copy.hpp"
#include "platform/services/display.hpp"

namespace Vusk {

class PhoneWindow final : public Display {
 public:
  /// Appears with its first frame. Throws std::runtime_error, with one line for the player, when there is no display.
  /// The shader programs are kept in `programFolder`, unless it is empty.
  explicit PhoneWindow(const std::string& programFolder);

  [[nodiscard]] Vec2 Size() const override;
  [[nodiscard]] Rect SafeArea() const override { return Rect::Between({}, Size()); }
  [[nodiscard]] float KeyboardHeight() const override { return 0; }
  /// Holds until the player resizes the window.
  void SetResolution(int width, int height) override;
  [[nodiscard]] bool Visible() const override;
  void Present(const DrawList& frame) override;
  std::string RenderPng(const DrawList& frame, int width, int height) override;

  /// From the window's coordinates (y down, before any scaling for high DPI) to pixels of the screen.
  [[nodiscard]] Vec2 ToScreen(int x, int y) const;
  void OnResized() { resolution.reset(); }
  /// The window system has lost what the window showed: the next frame is drawn whole.
  void OnExposed() { presenter.Forget(); }
  void Raise() const;
  /// Whether this is SDL's window of no display, which only captures are ever taken of.
  [[nodiscard]] static bool Offscreen();

 private:
  [[nodiscard]] Vec2 WindowPixels() const;
  [[nodiscard]] Rect ScreenArea() const;

  SdlSubsystem video;
  GlWindow window;
  Renderer renderer;
  FramePresenter presenter{renderer};
  /// Frames drawn in part are shown in part, where the window system can and swaps do not wait for the display.
  SubBufferCopy partShown;
  bool showsPart = false;
  std::optional<Vec2> resolution;
  bool shown = false;
};

}  // namespace Vusk
