// Moving a guest's solutions into an account.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/wire/progression.hpp"
#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"
#include "core/progress/guest_replay.hpp"

namespace Vusk::Networking {

/// The receipt of one request, or the totals of a whole import.
struct GuestImportSummary {
  int accepted = 0;
  int firstClears = 0;
  int coins = 0;
  int rejected = 0;
  std::string requestId;
  VUSK_FIELDS(accepted, firstClears, coins, rejected, requestId)
};

struct ImportBody {
  std::string requestId;
  /// The game sends one entry at a time.
  std::vector<Core::GuestReplay> entries;
  VUSK_FIELDS(requestId, entries)
};

struct ImportEnvelope {
  std::optional<GuestImportSummary> import_;
  std::optional<AccountProgression> progression;
  std::optional<Core::EconomyState> economy;
  VUSK_FIELDS(import_, progression, economy)
};

}  // namespace Vusk::Networking
