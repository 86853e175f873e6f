// The operator's gift to a player. No route leads here.
#pragma once

#include <string_view>

namespace Vusk::Server {

struct Services;

/// Credits the account and tells its inbox. Throws std::invalid_argument for an unknown login, for nothing to give,
/// or for more than the wallet holds.
void Grant(Services& services, std::string_view login, int coins, int hints);

}  // namespace Vusk::Server
