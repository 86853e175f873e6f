// A player's statistics for each mode, and the history of their matches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/appearance.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

/// The most matches that a history holds.
inline constexpr int MaxHistoryItems = 200;

// The names differ from CupPlayerStats: finals here is cupFinals there, so the two cannot be
// swapped by field name.
struct PlayerCupStats {
  std::int64_t games = 0;
  std::int64_t wins = 0;
  std::int64_t finals = 0;
  std::int64_t cupTrophies = 0;
  std::int64_t prizeCoins = 0;
  std::int64_t wonBouts = 0;
  std::int64_t spectatorCorrect = 0;
  VUSK_FIELDS(games, wins, finals, cupTrophies, prizeCoins, wonBouts, spectatorCorrect)
};

// No share of wins is stored. Code that derives one must allow for games being 0; 3 wins in 4
// games give 75 percent.
struct PlayerMatchStats {
  int rating = 0;
  int seedRating = 0;
  std::int64_t games = 0;
  std::int64_t wins = 0;
  std::int64_t losses = 0;
  std::int64_t draws = 0;
  std::int64_t seededAt = 0;
  // Text, unlike seededAt, which is a 64-bit number.
  std::string statsSince;
  bool legacyCombined = false;
  VUSK_FIELDS(rating, seedRating, games, wins, losses, draws, seededAt, statsSince, legacyCombined)
};

// The modes are separate optionals: an absent one is not a record of zeros.
struct PlayerProfile {
  std::string accountId;
  std::string name;
  std::optional<PlayerAppearance> appearance;
  std::optional<PlayerCupStats> cup;
  std::optional<PlayerMatchStats> ranked;
  std::optional<PlayerMatchStats> legacyRating;
  std::optional<PlayerMatchStats> race;
  std::optional<PlayerMatchStats> duel;
  VUSK_FIELDS(accountId, name, appearance, cup, ranked, legacyRating, race, duel)
};

// One shape for all modes, so read mode before the cup, coin and rating fields, whose default is
// 0.
struct PlayerHistoryItem {
  std::string id;
  std::string sourceId;
  /// "cup", "race", "duel" or "ranked".
  std::string mode;
  /// "win", "loss", "draw" or "spectator".
  std::string outcome;
  std::int64_t finishedAt = 0;
  std::int64_t cupTrophiesDelta = 0;
  std::int64_t coinsBid = 0;
  std::int64_t coinsReceived = 0;
  int placeFrom = 0;
  int placeTo = 0;
  int hintsPaid = 0;
  int ratingDelta = 0;
  // A flag apart from mode, which also has the value "ranked"; neither is derived from the other
  // here.
  bool ranked = false;
  bool legacy = false;
  VUSK_FIELDS(id, sourceId, mode, outcome, finishedAt, cupTrophiesDelta, coinsBid, coinsReceived, placeFrom, placeTo,
              hintsPaid, ratingDelta, ranked, legacy)
};

struct PlayerHistoryPage {
  std::int64_t serverNow = 0;
  /// "all", "cup", "race" or "duel".
  std::string mode;
  /// Empty on the last page.
  std::string nextCursor;
  // Not the length of items, which holds one page; nextCursor tells where the history ends.
  int total = 0;
  std::vector<PlayerHistoryItem> items;
  VUSK_FIELDS(serverNow, mode, nextCursor, total, items)
};

// Either part can be absent, so a further page of history can come without the profile.
struct PlayerProfileEnvelope {
  std::int64_t serverNow = 0;
  std::optional<PlayerProfile> profile;
  std::optional<PlayerHistoryPage> history;
  VUSK_FIELDS(serverNow, profile, history)
};

}  // namespace Vusk::Networking
