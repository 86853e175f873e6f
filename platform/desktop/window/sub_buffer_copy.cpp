#include "platform/desktop/window/sub_buffer_copy.hpp"

#include <algorithm>
#include <string_view>

#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL.h>

namespace Vusk {

namespace {

bool Lists(const char* extensions, std::string_view wanted) {
  for (std::string_view rest = extensions != nullptr ? extensions : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == wanted) {
      return true;
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

SubBufferCopy::SubBufferCopy() {
  // Only an X11 window drawn through GLX can say; elsewhere each frame is swapped whole.
  if (std::string_view(SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "") != "x11") {
    return;
  }
  Display* const x = glXGetCurrentDisplay();
  const GLXDrawable current = glXGetCurrentDrawable();
  if (x == nullptr || current == 0 ||
      !Lists(glXQueryExtensionsString(x, DefaultScreen(x)), "GLX_MESA_copy_sub_buffer")) {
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
