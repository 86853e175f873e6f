/*
 * Keeps one Elo row for each account and league, created by the first game there. A ranked game is
 * rated twice, overall and in its own league, each time from that league's ratings alone. An
 * account without a row reads as the starting rating, and the first game is rated from that same
 * value.
 */
#include "server/standings/ratings.hpp"

#include <cmath>
#include <tuple>

#include "server/server_time.hpp"
#include "server/storage/database.hpp"

namespace Vusk::Server {
namespace {

constexpr int InitialRating = Networking::AccountRating{}.value;
/// The most points that one game moves.
constexpr double KFactor = 32;
/// The lead at which a player is expected to win ten times as often as to lose.
constexpr double TenfoldLead = 400;
constexpr int ProvisionalGames = 10;

// The names follow the order of the League enum and are stored in the table, so reordering either
// one alone, or renaming an entry, would detach existing rows from their league.
const char* NameOf(League league) {
  constexpr std::array Names = {"overall", "duel", "race"};
  return Names.at(static_cast<std::size_t>(league));
}

/// `score` is 1 for a win and 0 for a loss.
int EloChange(int rating, int opponentRating, int score) {
  // Between equals the expected score is 0.5, so a win gives 16 and a loss takes 16. With a lead
  // of 400 it is 10/11, so a win gives 3 and a loss takes 29.
  const double expected = 1 / (1 + std::pow(10.0, (opponentRating - rating) / TenfoldLead));
  return static_cast<int>(std::lround(KFactor * (score - expected)));
}

}  // namespace

Ratings::Ratings(Database& storage, const ServerTime& serverTime) : database(storage), time(serverTime) {
  database.Migrate("ratings", {R"(
    CREATE TABLE ratings (
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      league TEXT NOT NULL,
      value INTEGER NOT NULL,
      wins INTEGER NOT NULL,
      losses INTEGER NOT NULL,
      draws INTEGER NOT NULL,
      first_game_at INTEGER NOT NULL,
      PRIMARY KEY (account_id, league)
    ) STRICT)"});
}

Networking::AccountRating Ratings::Of(const std::string& accountId, League league) const {
  Networking::AccountRating rating{.seedRating = InitialRating};
  if (const auto row = database.Row<int, int, int, int, std::int64_t>(
          "SELECT value, wins, losses, draws, first_game_at FROM ratings WHERE account_id = ? AND league = ?",
          accountId, NameOf(league))) {
    std::tie(rating.value, rating.wins, rating.losses, rating.draws, rating.seededAt) = *row;
  }
  // The number of games is not stored but summed from the counts. A rating is provisional through
  // the ninth game and settled from the tenth.
  rating.games = rating.wins + rating.losses + rating.draws;
  rating.provisional = rating.games < ProvisionalGames;
  return rating;
}

std::optional<Networking::AccountRating> Ratings::Played(const std::string& accountId, League league) const {
  Networking::AccountRating rating = Of(accountId, league);
  return rating.games > 0 ? std::optional(rating) : std::nullopt;
}

std::array<int, 2> Ratings::RecordGame(League league, const std::array<std::string, 2>& players,
                                       std::optional<int> winner) {
  // The overall change is dropped; only the league's own is returned. Passing League::Overall here
  // would count the game twice.
  Rate(League::Overall, players, winner);
  return Rate(league, players, winner);
}

std::vector<std::string> Ratings::Ranking(League league) const {
  // Equal value and wins fall back to rowid, which an update keeps, so the order of tied players
  // stays stable.
  return database.Values<std::string>(
      "SELECT account_id FROM ratings WHERE league = ? ORDER BY value DESC, wins DESC, rowid", NameOf(league));
}

std::array<int, 2> Ratings::Rate(League league, const std::array<std::string, 2>& players, std::optional<int> winner) {
  const std::array before = {Of(players[0], league).value, Of(players[1], league).value};
  // The game tells the players that a draw leaves their ratings as they were.
  const int change = winner ? EloChange(before[0], before[1], 1 - *winner) : 0;
  // The change is computed for seat 0, and seat 1 gets its opposite, so the sum of both ratings
  // stays the same.
  const std::array changes = {change, -change};
  for (const int seat : {0, 1}) {
    // A first game inserts the row with its counts of 0 or 1; later ones replace the value and add
    // to the counts. The time is left out of the update, so it stays that of the first game. In a
    // draw an empty `winner` equals neither seat, so only the draw counts.
    database.Run(R"(
      INSERT INTO ratings VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)
      ON CONFLICT DO UPDATE SET value = ?3, wins = wins + ?4, losses = losses + ?5, draws = draws + ?6)",
                 players[seat], NameOf(league), before[seat] + changes[seat], winner == seat, winner == 1 - seat,
                 !winner, time.Now());
  }
  return changes;
}

}  // namespace Vusk::Server
