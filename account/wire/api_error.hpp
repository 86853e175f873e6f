// How the game server describes a refusal.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct ApiError {
  /// A machine-readable reason.
  std::string error;
  /// A text for the player.
  std::string message;
  VUSK_FIELDS(error, message)
};

}  // namespace Vusk::Networking
