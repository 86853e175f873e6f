#include "platform/desktop/window/sub_buffer_copy.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL.h>

#include "base/text.hpp"

namespace Vusk {

namespace {

std::string_view Text(const char* text) {
  return text != nullptr ? text : "";
}

}  // namespace

SubBufferCopy::SubBufferCopy() {
  // Only an X11 window drawn through GLX can say; elsewhere each frame is swapped whole.
  if (Text(SDL_GetCurrentVideoDriver()) != "x11") {
    return;
  }
  Display* const x = glXGetCurrentDisplay();
  const GLXDrawable current = glXGetCurrentDrawable();
  if (x == nullptr || current == 0) {
    return;
  }
  const std::vector<std::string> extensions = Split(Text(glXQueryExtensionsString(x, DefaultScreen(x))), ' ');
  if (std::ranges::find(extensions, "GLX_MESA_copy_sub_buffer") == extensions.end()) {
    return;
  }
  copy = glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
  display = x;
  drawable = current;
}

void SubBufferCopy::Show(std::span<const PixelArea> areas) const {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the type that the function was looked up by.
  const auto copyArea = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(copy);
  for (const PixelArea& area : areas) {
    if (area.width > 0 && area.height > 0) {
      copyArea(static_cast<Display*>(display), drawable, area.left, area.bottom, area.width, area.height);
    }
  }
}

}  // namespace Vusk
