// An account's totals over all cups.
#pragma once

#include <cstdint>

#include "base/fields.hpp"

namespace Vusk::Networking {

// The defaulted comparison picks up a new member by itself, but VUSK_FIELDS names each one, so a
// new total must be added there too.
struct TournamentStats {
  int games = 0;
  int wins = 0;
  int wonBouts = 0;
  int spectatorCorrect = 0;
  std::int64_t prizeCoins = 0;
  std::int64_t cupTrophies = 0;
  std::int64_t cupFinals = 0;
  std::int64_t finals = 0;
  VUSK_FIELDS(games, wins, wonBouts, spectatorCorrect, prizeCoins, cupTrophies, cupFinals, finals)

  bool operator==(const TournamentStats&) const = default;
};

}  // namespace Vusk::Networking
