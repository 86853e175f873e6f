// The card of one participant of a cup.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/appearance.hpp"
#include "account/wire/tournament_stats.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

// Ordinary results and cup results are counted apart: wins and cupWins are separate totals, and
// nothing here adds them up.
struct CupPlayerStats {
  int rating = 0;
  int games = 0;
  int wins = 0;
  int losses = 0;
  int stars = 0;
  int cupGames = 0;
  int cupWins = 0;
  std::int64_t cupTrophies = 0;
  std::int64_t cupFinals = 0;
  std::int64_t cupPrizeCoins = 0;
  std::int64_t cupWonBouts = 0;
  std::int64_t cupSpectatorCorrect = 0;
  VUSK_FIELDS(rating, games, wins, losses, stars, cupGames, cupWins, cupTrophies, cupFinals, cupPrizeCoins, cupWonBouts,
              cupSpectatorCorrect)
};

struct CupPlayerDetails {
  std::string id;
  std::string accountId;
  std::string name;
  bool isBot = false;
  // Absent is different from a record of zeros, so check it before showing a player as one without
  // games.
  std::optional<CupPlayerStats> stats;
  std::optional<PlayerAppearance> appearance;
  std::optional<TournamentStats> tournamentStats;
  VUSK_FIELDS(id, accountId, name, isBot, stats, appearance, tournamentStats)
};

// The player may be absent even in a reply that carries serverNow.
struct CupPlayerEnvelope {
  std::int64_t serverNow = 0;
  std::optional<CupPlayerDetails> player;
  VUSK_FIELDS(serverNow, player)
};

}  // namespace Vusk::Networking
