#include "platform/desktop/graphics/gl_window.hpp"

#include <vector>

#include <dlfcn.h>
#include <link.h>

#include "platform/desktop/graphics/gl_context_setup.hpp"

namespace Vusk {

namespace {

/// SDL unloads the graphics driver with the last window. What the driver keeps for the life of the process would then
/// really be lost, each time, and the leak checker would report it with no name to go by.
void KeepLibrariesLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t /*size*/, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) {
    dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

GlWindow::GlWindow(const char* title, int width, int height) {
  RequestGameContext();
  window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, GameWindowFlags));
  if (!window) {
    throw SdlError("the window could not be opened");
  }
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) {
    throw SdlError("OpenGL 3.3 is not available");
  }
  KeepLibrariesLoaded();
}

}  // namespace Vusk
