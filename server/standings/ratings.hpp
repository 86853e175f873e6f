// Elo ratings: one for each ranked mode, and one over all ranked games.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/progression.hpp"

namespace Vusk::Server {

class Database;
class ServerTime;

enum class League { Overall, Duel, Race };

class Ratings {
 public:
  Ratings(Database& storage, const ServerTime& serverTime);

  [[nodiscard]] Networking::AccountRating Of(const std::string& accountId, League league) const;
  /// The rating, or nothing when the account has not played in the league.
  [[nodiscard]] std::optional<Networking::AccountRating> Played(const std::string& accountId, League league) const;

  /// Rates a game of League::Duel or League::Race there and overall. `winner` is an index into `players`, or nothing
  /// for a draw. Gives each player's change in the game's own league.
  std::array<int, 2> RecordGame(League league, const std::array<std::string, 2>& players, std::optional<int> winner);

  /// The ids of all who have played in the league, best first.
  [[nodiscard]] std::vector<std::string> Ranking(League league) const;

 private:
  std::array<int, 2> Rate(League league, const std::array<std::string, 2>& players, std::optional<int> winner);

  Database& database;
  const ServerTime& time;
};

}  // namespace Vusk::Server
