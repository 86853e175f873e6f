// Every cup there has been. At most one is live, and it is the latest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/cups/cup.hpp"

namespace Vusk::Server {
class Database;
}

namespace Vusk::Server::Cups {

class CupStore {
 public:
  explicit CupStore(Database& storage);

  void Store(const Cup& cup);
  /// Lets `EnteredBy` find the cup.
  void NoteEntry(const std::string& cupId, const std::string& accountId);
  /// Makes it the cup that the player is shown as their current one.
  void Follow(const std::string& accountId, const std::string& cupId);
  /// Once the player has been shown how the cup they follow ended, `current` shows them the latest.
  void NoteResultShown(const std::string& accountId, const Cup& cup);

  /// Refuses the request when there is no such cup.
  [[nodiscard]] Cup Require(const std::string& cupId) const;
  [[nodiscard]] std::optional<Cup> Latest() const;
  /// The cup in which the player last bid, or that they last asked to go on to, until its result has been shown.
  [[nodiscard]] std::optional<Cup> FollowedBy(const std::string& accountId) const;
  /// The live cup, if it has something to do by `now`.
  [[nodiscard]] std::optional<Cup> Due(std::int64_t now) const;
  [[nodiscard]] std::vector<std::string> EnteredBy(const std::string& accountId) const;

 private:
  Database& database;
};

}  // namespace Vusk::Server::Cups
