// A cup or storm command that the server has not yet answered for good.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct FeaturedCommand {
  std::string owner;
  std::string path;
  /// Exactly as it was first sent.
  std::string body;
  VUSK_FIELDS(owner, path, body)

  bool operator==(const FeaturedCommand&) const = default;
};

}  // namespace Vusk::Networking
