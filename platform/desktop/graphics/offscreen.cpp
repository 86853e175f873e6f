/*
 * Draws one frame into PNG bytes, with a one-pixel window standing in for a visible one.
 */
#include "platform/desktop/graphics/offscreen.hpp"

#include "platform/desktop/graphics/gl_window.hpp"
#include "platform/desktop/graphics/renderer.hpp"

namespace Vusk {

std::string RenderPngOffscreen(const DrawList& frame, int width, int height, const std::string& programFolder) {
  // SDL picks its video driver at initialisation, so this comes first.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const SdlSubsystem video(SDL_INIT_VIDEO, "Drawing off screen is not available");
  // The renderer's own target has the picture's size.
  const GlWindow window("", 1, 1);
  return Renderer(ProgramCache(programFolder)).RenderPng(frame, width, height);
}

}  // namespace Vusk
