/*
 * Fetches the server's configuration and the weekly event, and passes each to the app only if its
 * reply parses. The first is sent directly; the second takes its turn among the session's
 * requests.
 */
#include "rooms/client/server_content.hpp"

#include "account/wire/room_requests.hpp"
#include "rooms/client/room_features.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/weekly/weekly_expedition.hpp"

namespace Vusk::Networking {

Routine ServerContent::LoadConfig() {
  const Response response = co_await Send({.path = "/api/config", .timeoutSeconds = ExtrasTimeoutSeconds});
  if (const auto config = Parse<ApiConfig>(response)) {
    app.Bridge().OnServerTheme(config->defaultTheme);
  }
}

void ServerContent::LoadWeeklyRequested() {
  if (!BlockRoomDuringDeletion()) {
    Start(LoadWeekly());
  }
}

Routine ServerContent::LoadWeekly() {
  const auto response = co_await rooms.session.Request("/api/events/weekly", std::nullopt, RoomAuth::None);
  // An empty result means that the room was left or an account deletion began meanwhile. Request
  // has already reported a failed reply.
  if (!response || !response->success) {
    co_return;
  }
  if (const auto week = Parse<WeeklyEvent>(*response); week && week->levels.size() == WeeklyLevels) {
    app.Weekly().OnWeeklyEvent(*week);
  } else {
    Report("Не удалось загрузить экспедицию недели.");
  }
}

}  // namespace Vusk::Networking
