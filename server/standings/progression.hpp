// Everything that an account has achieved, as one record for the game.
#pragma once

#include <string>

#include "account/wire/progression.hpp"

namespace Vusk::Server {

struct Services;

Networking::AccountProgression ProgressionOf(const Services& services, const std::string& accountId);

}  // namespace Vusk::Server
