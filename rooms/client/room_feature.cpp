/*
 * Gives the features their shared way out: requests go through CallApi with the client's origin,
 * routines run on the client, and messages go to the application's bridge.
 */
#include "rooms/client/room_feature.hpp"

#include "rooms/client/room_features.hpp"
#include "rooms/lobby/room_bridge.hpp"

namespace Vusk::Networking {

// Reads client and app from the set under construction, so RoomFeatures must bring both up before
// its first feature.
RoomFeature::RoomFeature(RoomFeatures& all) : rooms(all), host(all.client.host), app(all.app) {}

RoutineHandle RoomFeature::Start(Routine routine) const {
  return rooms.client.Start(std::move(routine));
}

AccountClient& RoomFeature::Account() const {
  return app.Account();
}

RoutineOf<Response> RoomFeature::Send(ApiCall call) const {
  // The origin is read on each call, so a changed apiOrigin applies from the next request.
  return CallApi(rooms.client.apiOrigin, std::move(call));
}

RoutineOf<Response> RoomFeature::ExtrasRequest(std::string path, std::optional<std::string> body,
                                               std::string bearer) const {
  return Send({std::move(path), std::move(body), std::move(bearer), RoomClientFeatures, ExtrasTimeoutSeconds});
}

void RoomFeature::Report(const std::string& message) const {
  app.Bridge().OnNetworkError(message);
}

void RoomFeature::ShowBusy(bool busy) const {
  app.Bridge().OnNetworkBusy(busy);
}

bool RoomFeature::AccountDeletionPending() const {
  return Account().HasPendingDeletion();
}

bool RoomFeature::BlockRoomDuringDeletion() const {
  if (!AccountDeletionPending()) {
    return false;
  }
  Report("Сначала получи подтверждение удаления аккаунта в профиле.");
  return true;
}

}  // namespace Vusk::Networking
