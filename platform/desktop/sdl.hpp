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
  /// Throws SdlError.
  SdlSubsystem(Uint32 subsystem, const std::string& failure);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  Uint32 flag;
};

}  // namespace Vusk
