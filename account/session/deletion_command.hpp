// A request to delete an account, kept until the server has answered it. It never holds the password.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct DeletionCommand {
  std::string owner;
  std::string requestId;
  /// Set, in memory only, on a refused request whose file could not be removed.
  bool needsPassword = false;
  VUSK_FIELDS(owner, requestId, needsPassword)
};

}  // namespace Vusk::Networking
