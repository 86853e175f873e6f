// What the game accepts from the server as a wallet.
#pragma once

#include <optional>

#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

/// Whether a wallet could hold that many.
bool ValidAmount(int coinsOrHints);

/// False for an absent snapshot.
bool ValidEconomySnapshot(const std::optional<Core::EconomyState>& value);

}  // namespace Vusk::Networking
