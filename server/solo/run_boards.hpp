// Chooses the board of a new run. The game only names a task; the board is always the server's.
#pragma once

#include <string>

#include "account/wire/runs.hpp"

namespace Vusk::Server {

struct Services;

/// Refuses the request when there is no such task or it is not open to the player.
Core::Level BoardFor(Services& services, const std::string& accountId, const Networking::RunStart& start);

}  // namespace Vusk::Server
