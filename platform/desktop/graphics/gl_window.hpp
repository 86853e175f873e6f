// An SDL window whose OpenGL context is current for as long as it lives.
#pragma once

#include "platform/desktop/owned.hpp"
#include "platform/desktop/sdl.hpp"

namespace Vusk {

class GlWindow {
 public:
  /// The video subsystem must be running. The window starts hidden. Throws SdlError.
  GlWindow(const char* title, int width, int height);

  [[nodiscard]] SDL_Window* Get() const { return window.get(); }

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

}  // namespace Vusk
