// The routes of each day, made when first reached and then kept, and the runs along them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.hpp"
#include "server/storm/attempt.hpp"

namespace Vusk::Server {
class Database;
}

namespace Vusk::Server::Storm {

/// Runs that have ended rank by finish, then score, then time, then age.
class StormStore {
 public:
  StormStore(Database& storage, Random& source);

  Sector SectorOf(const std::string& date, int index);

  void Store(const Attempt& attempt);
  /// Refuses the request unless the run is the account's.
  [[nodiscard]] Attempt Require(const std::string& accountId, const std::string& runId) const;
  [[nodiscard]] std::optional<Attempt> LatestOf(const std::string& accountId) const;
  /// Those that have something to do by `now`.
  [[nodiscard]] std::vector<Attempt> Due(std::int64_t now) const;

  /// The account's best run of the day, leaving one out if it is named.
  [[nodiscard]] std::optional<Networking::StormBest> BestOf(const std::string& accountId, const std::string& date,
                                                            const std::string& exceptRunId = {}) const;

  struct Standing {
    std::string accountId;
    std::string runId;
  };
  /// Each account's best run of the day, best first.
  [[nodiscard]] std::vector<Standing> Ranking(const std::string& date) const;

 private:
  Database& database;
  Random& random;
};

}  // namespace Vusk::Server::Storm
