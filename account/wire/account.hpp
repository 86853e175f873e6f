// An account and its session, as registration, login and the profile request answer them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/appearance.hpp"
#include "account/wire/progression.hpp"
#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

struct AccountIdentity {
  std::string id;
  /// The login.
  std::string username;
  /// The display name.
  std::string name;
  VUSK_FIELDS(id, username, name)
};

struct AccountEnvelope {
  std::string token;
  std::int64_t expiresAt = 0;
  std::optional<AccountIdentity> account;
  std::optional<AccountProgression> progression;
  std::optional<Core::EconomyState> economy;
  std::optional<PlayerAppearance> appearance;
  VUSK_FIELDS(token, expiresAt, account, progression, economy, appearance)
};

}  // namespace Vusk::Networking
