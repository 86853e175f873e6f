// What the server last confirmed about an account, kept so that the game can start without it.
#pragma once

#include <optional>
#include <string>

#include "account/wire/player_profile.hpp"
#include "account/wire/progression.hpp"
#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

struct AccountProfileCache {
  std::string owner;
  std::optional<AccountProgression> progression;
  std::optional<Core::EconomyState> economy;
  std::optional<PlayerProfileEnvelope> playerProfile;
  VUSK_FIELDS(owner, progression, economy, playerProfile)
};

}  // namespace Vusk::Networking
