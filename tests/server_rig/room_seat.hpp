// One seat of a room, played through the server's routes without any game.
#pragma once

#include <string>

#include "account/wire/room_requests.hpp"
#include "tests/server_rig/server_rig.hpp"

namespace Vusk::Testing {

/// The Try functions give the reply as it is; the others throw when it is a refusal.
class RoomSeat {
 public:
  /// A guest unless an account is given.
  explicit RoomSeat(ServerRig& rig, TestPlayer account = {.username = "guest"});

  /// `duelType` is "classic" or "race". These and Join pay whatever the room asks.
  Networking::RoomSnapshot Create(const std::string& duelType, bool ranked = false);
  Networking::RoomSnapshot CreateWeekly();
  Networking::RoomSnapshot Join(const std::string& roomCode);
  /// Takes the seat in the reply to a create, a join or a matched search.
  Networking::RoomSnapshot Sit(const Server::Reply& reply);

  Server::Reply TryQueue(const std::string& duelType, bool ranked);
  Server::Reply TryPoll();
  Networking::RoomSnapshot Poll();
  Server::Reply TrySend(const Networking::ActionBody& action);
  /// On the present revision, under a fresh identifier.
  Server::Reply TryAct(const std::string& type, int chipId = -1);
  Networking::RoomSnapshot Act(const std::string& type, int chipId = -1);
  /// One tap along a shortest win of the present board.
  Networking::RoomSnapshot TapWell();
  /// One tap that changes the board and does not win it.
  Networking::RoomSnapshot TapBadly();
  /// Of a duel or a race. The clock stands still, so the intermission is the caller's to wait out.
  Networking::RoomSnapshot SolveField();
  Server::Reply Leave();

  [[nodiscard]] std::string Path(const std::string& tail = "") const { return "/api/rooms/" + code + tail; }

  TestPlayer player;
  std::string code;
  std::string roomToken;

 private:
  ServerRig& server;
};

}  // namespace Vusk::Testing
