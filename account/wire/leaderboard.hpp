// The tables of the best players.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::Networking {

// One row for all kinds of table. A column that a table does not use can stay at 0, so
// LeaderboardEnvelope::kind decides which columns to show.
struct LeaderboardEntry {
  int rank = 0;
  int rating = 0;
  int games = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int stars = 0;
  int completed = 0;
  int perfect = 0;
  std::int64_t cupTrophies = 0;
  std::int64_t cupGames = 0;
  std::int64_t cupWins = 0;
  std::int64_t cupFinals = 0;
  bool provisional = false;
  std::string accountId;
  std::string name;
  VUSK_FIELDS(rank, rating, games, wins, losses, draws, stars, completed, perfect, cupTrophies, cupGames, cupWins,
              cupFinals, provisional, accountId, name)
};

struct LeaderboardEnvelope {
  /// "elo", "stars", "cup", "race" or "duel".
  std::string kind;
  int totalPlayers = 0;
  std::vector<LeaderboardEntry> entries;
  // Kept apart from entries, so the player's row is available beyond the end of the list. When the
  // list also has it, accountId shows the match.
  std::optional<LeaderboardEntry> you;
  VUSK_FIELDS(kind, totalPlayers, entries, you)
};

}  // namespace Vusk::Networking
