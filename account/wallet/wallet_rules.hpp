// What the game accepts from the server as a wallet.
#pragma once

#include <optional>

#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

/// False for an absent snapshot.
bool ValidEconomySnapshot(const std::optional<Core::EconomyState>& value);

}  // namespace Vusk::Networking
