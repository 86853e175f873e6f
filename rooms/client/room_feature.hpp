// The base of the room client's features: the way to the server, to the screens and to each other.
#pragma once

#include <optional>
#include <string>

#include "account/api/api_call.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::Networking {

class AccountClient;
struct RoomFeatures;

/// A feature lives as long as the room client. Its constructor must not call the others.
class RoomFeature {
 public:
  explicit RoomFeature(RoomFeatures& all);
  RoomFeature(const RoomFeature&) = delete;
  RoomFeature& operator=(const RoomFeature&) = delete;

 protected:
  ~RoomFeature() = default;

  RoutineHandle Start(Routine routine) const;
  [[nodiscard]] AccountClient& Account() const;

  /// Sends the call as it is, beside any other request.
  RoutineOf<Response> Send(ApiCall call) const;
  /// The request of matchmaking, invitations and the online count.
  RoutineOf<Response> ExtrasRequest(std::string path, std::optional<std::string> body, std::string bearer) const;

  /// Tells the player what went wrong, which also ends the wait on screen.
  void Report(const std::string& message) const;
  void ShowBusy(bool busy) const;

  [[nodiscard]] bool AccountDeletionPending() const;
  /// The same, and says so to the player.
  [[nodiscard]] bool BlockRoomDuringDeletion() const;

  RoomFeatures& rooms;
  Host& host;
  UI::VuskApp& app;
};

}  // namespace Vusk::Networking
