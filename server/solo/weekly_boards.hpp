// The ten boards of each week's expedition, made when first asked for and then kept.
#pragma once

#include "account/wire/weekly_event.hpp"
#include "base/date.hpp"

namespace Vusk::Server {

class Database;
class ServerTime;

class WeeklyBoards {
 public:
  /// Weekly levels take their ids from here to 60999.
  static constexpr int FirstLevelId = 60000;

  WeeklyBoards(Database& storage, const ServerTime& serverTime);

  Networking::WeeklyEvent Current();
  Networking::WeeklyEvent Of(const Date& monday);

 private:
  Database& database;
  const ServerTime& time;
};

}  // namespace Vusk::Server
