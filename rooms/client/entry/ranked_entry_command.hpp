// A paid create or join, as it is kept in the paying account's file until the server has answered it for good.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct RankedEntryCommand {
  std::string owner;
  std::string path;
  /// Resent byte for byte.
  std::string body;
  std::string requestId;
  VUSK_FIELDS(owner, path, body, requestId)
};

/// Whether the command asks for nothing but a seat in a race at the known stake, under its own request id.
bool ValidRankedEntry(const RankedEntryCommand& command);

}  // namespace Vusk::Networking
