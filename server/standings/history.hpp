// Each account's latest finished games.
#pragma once

#include <string>
#include <string_view>

#include "account/wire/player_profile.hpp"

namespace Vusk::Server {

class Database;
class ServerTime;

class History {
 public:
  /// The filter that lets every mode through.
  static constexpr const char* AllModes = "all";

  History(Database& storage, const ServerTime& serverTime);

  /// Fills in the id, and the time unless it is set.
  void Add(const std::string& accountId, Networking::PlayerHistoryItem item);

  /// Newest first, from after the cursor of the previous page. Refuses the request for a cursor that is not one.
  [[nodiscard]] Networking::PlayerHistoryPage Page(const std::string& accountId, const std::string& mode, int limit,
                                                   std::string_view cursor = {}) const;

 private:
  Database& database;
  const ServerTime& time;
};

}  // namespace Vusk::Server
