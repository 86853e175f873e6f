#include "platform/desktop/sdl.hpp"

#include "base/scope_exit.hpp"

#if __has_feature(address_sanitizer)
/// On a machine with no message bus, SDL's failed attempt to reach one leaves an allocation of that library behind.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier,readability-*)
  return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier,readability-*)
  return "print_suppressions=0";
}
#endif

namespace Vusk {

namespace {

void QuitIfLast() {
  if (SDL_WasInit(0) == 0) {
    SDL_Quit();
  }
}

}  // namespace

SdlSubsystem::SdlSubsystem(Uint32 subsystem, const std::string& failure) : flag(subsystem) {
  if (SDL_InitSubSystem(flag) != 0) {
    const ScopeExit cleanUp(QuitIfLast);
    throw SdlError(failure);
  }
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flag);
  QuitIfLast();
}

}  // namespace Vusk
