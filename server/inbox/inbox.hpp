// Each account's latest notifications.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/wire/notifications.hpp"

namespace Vusk::Server {

class Database;
class ServerTime;

class Inbox {
 public:
  Inbox(Database& storage, const ServerTime& serverTime);

  /// Fills in the id and the time. `occasion` names what it is about ("cup-result:" + id): while the inbox holds a
  /// notification for it, another is dropped. Gives the id.
  std::string Send(const std::string& accountId, std::string_view occasion,
                   Networking::PlayerNotification notification);

  /// From now on the action of the notification for `occasion` counts as over, unless it already is.
  void EndAction(const std::string& accountId, std::string_view occasion);

  /// Ids that are not this account's are ignored.
  void MarkRead(const std::string& accountId, const std::vector<std::string>& ids);

  /// Newest first.
  [[nodiscard]] Networking::NotificationSnapshot View(const std::string& accountId) const;

 private:
  Database& database;
  const ServerTime& time;
};

}  // namespace Vusk::Server
