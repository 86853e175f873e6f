#include "platform/desktop/window/phone_window.hpp"

#include <cmath>
#include <utility>

#include "base/text.hpp"
#include "platform/desktop/window/phone_fit.hpp"

namespace Vusk {

namespace {

constexpr const char* Title = "ВУСК";
constexpr Vec2 PhoneShape{9, 20};
constexpr float OffscreenHeight = 1000;
/// Leaves room for the title bar and a little of the desktop.
constexpr float ShareOfDisplay = 0.9F;
constexpr int MinWidth = 180;
constexpr int MinHeight = 320;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value != '\0';
}

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would seem to hang.
void ChooseDriver() {
  if (IsSet("SDL_VIDEODRIVER")) {
    return;
  }
  std::vector<std::string> drivers;
  if (IsSet("DISPLAY")) {
    drivers.emplace_back("x11");
  }
  if (IsSet("WAYLAND_DISPLAY")) {
    drivers.emplace_back("wayland");
  }
  if (drivers.empty()) {
    throw std::runtime_error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, Join(drivers, ",").c_str(), SDL_HINT_OVERRIDE);
}

SdlSubsystem StartVideo() {
  ChooseDriver();
  SDL_SetHint(SDL_HINT_APP_NAME, Title);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return {SDL_INIT_VIDEO, "the display could not be opened"};
}

GlWindow OpenWindow() {
  float height = OffscreenHeight;
  SDL_Rect usable{};
  if (!PhoneWindow::Offscreen() && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    height = static_cast<float>(usable.h) * ShareOfDisplay;
  }
  const Vec2 size = PhoneShape * std::floor(height / PhoneShape.y);
  return {Title, static_cast<int>(size.x), static_cast<int>(size.y)};
}

}  // namespace

PhoneWindow::PhoneWindow(const std::string& programFolder)
    : video(StartVideo()), window(OpenWindow()), renderer(ProgramCache(programFolder)) {
  SDL_SetWindowMinimumSize(window.Get(), MinWidth, MinHeight);
  // Where a swap waits for the display's refresh, a part copied to the screen would not, and could tear while it
  // moves: such a window swaps every frame. A software driver's swaps wait for nothing, so a partial copy shows no
  // more than a swap would.
  const bool swapsWait = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
  showsPart = partShown.Available() && !swapsWait;
}

Vec2 PhoneWindow::Size() const {
  return resolution.value_or(ScreenArea().Size());
}

void PhoneWindow::SetResolution(int width, int height) {
  resolution = {std::max(1, width), std::max(1, height)};
}

bool PhoneWindow::Visible() const {
  return (SDL_GetWindowFlags(window.Get()) & SDL_WINDOW_MINIMIZED) == 0;
}

void PhoneWindow::Present(const DrawList& frame) {
  if (Offscreen()) {
    return;  // Only a capture is ever seen there, and filling pixels in software would cost most of each frame.
  }
  if (!shown) {
    SDL_ShowWindow(window.Get());
  }
  const Presented presented = presenter.Show(frame, WindowPixels(), ScreenArea(), marginColor);
  if (presented.drawn && !presented.whole && showsPart) {
    // No swap: the back buffer keeps the frame, and the next one draws only what changes in it again.
    partShown.Show(presented.areas);
  } else if (presented.drawn) {
    SDL_GL_SwapWindow(window.Get());
    presenter.WindowBufferReplaced();
  }
  shown = true;
}

std::string PhoneWindow::RenderPng(const DrawList& frame, int width, int height) {
  return renderer.RenderPng(frame, width, height);
}

Vec2 PhoneWindow::ToScreen(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.Get(), &width, &height);
  const Vec2 pixel = Vec2(x + 0.5, height - y - 0.5) * (WindowPixels().x / static_cast<float>(width));
  const Rect area = ScreenArea();
  return (pixel - area.Min()) * (Size().y / area.height);
}

void PhoneWindow::Raise() const {
  if (!Visible()) {
    SDL_RestoreWindow(window.Get());
  }
  SDL_RaiseWindow(window.Get());
}

bool PhoneWindow::Offscreen() {
  return SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
}

Vec2 PhoneWindow::WindowPixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window.Get(), &width, &height);
  return {std::max(1, width), std::max(1, height)};
}

Rect PhoneWindow::ScreenArea() const {
  return resolution ? FitInside(WindowPixels(), *resolution) : PhoneScreenIn(WindowPixels());
}

}  // namespace Vusk
