// The lifetime of an SDL subsystem, and SDL's errors as exceptions.
#pragma once

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace Vusk {

/// Says what could not be done, followed by SDL's own reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

class SdlSubsystem {
 public:
  SdlSubsystem(Uint32 subsystem, const std::string& failure) : flag(subsystem) {
    if (SDL_InitSubSystem(flag) != 0) {
      const SdlError error(failure);
      QuitIfLast();
      throw error;
    }
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    SDL_QuitSubSystem(flag);
    QuitIfLast();
  }

 private:
  static void QuitIfLast() {
    if (SDL_WasInit(0) == 0) {
      SDL_Quit();
    }
  }

  Uint32 flag;
};

}  // namespace Vusk
