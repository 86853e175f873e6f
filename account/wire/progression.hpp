// An account's progress as the server has verified it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/wire/tournament_stats.hpp"
#include "account/wire/weekly_progress.hpp"
#include "base/fields.hpp"
#include "core/progress/medals.hpp"
#include "core/progress/save_data.hpp"

namespace Vusk::Networking {

/// Solo progress, in the shape of the local save's records.
struct VerifiedProgress {
  std::vector<Core::BestEntry> best;
  std::vector<Core::BestEntry> cleanBest;
  std::vector<Core::DailyBestEntry> dailyBest;
  std::vector<std::string> dailyDates;
  std::vector<WeeklyBest> weeklyBest;
  std::vector<WeekToken> weeklyTokens;
  int coopWins = 0;
  int duelWins = 0;
  std::optional<Core::DailyChallenge> dailyChallenge;
  VUSK_FIELDS(best, cleanBest, dailyBest, dailyDates, weeklyBest, weeklyTokens, coopWins, duelWins, dailyChallenge)
};

struct AccountRating {
  int value = 1000;
  int games = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int seedRating = 0;
  std::int64_t seededAt = 0;
  bool provisional = false;
  VUSK_FIELDS(value, games, wins, losses, draws, seedRating, seededAt, provisional)
};

/// A league's rating is there only once the account has played in it.
struct AccountModeRatings {
  std::optional<AccountRating> duel;
  std::optional<AccountRating> race;
  VUSK_FIELDS(duel, race)
};

/// Whether one group of expedition levels is open.
struct ExpeditionGate {
  std::string groupId;
  int campaignRequired = 0;
  int campaignCompleted = 0;
  bool unlocked = false;
  VUSK_FIELDS(groupId, campaignRequired, campaignCompleted, unlocked)
};

struct AccountProgression {
  VerifiedProgress client;
  /// Every medal, those of cups included.
  std::vector<Core::MedalProgress> medals;
  AccountRating rating;
  std::optional<AccountModeRatings> modeRatings;
  std::vector<ExpeditionGate> expeditionGates;
  std::optional<TournamentStats> tournamentStats;
  std::vector<Core::MedalProgress> tournamentMedals;
  VUSK_FIELDS(client, medals, rating, modeRatings, expeditionGates, tournamentStats, tournamentMedals)
};

/// Whether a reply's `progression` carries its `client` part, which reading the record cannot tell from an empty one.
bool CarriesVerifiedProgress(std::string_view replyJson);

}  // namespace Vusk::Networking
