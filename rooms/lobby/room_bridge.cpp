#include "rooms/lobby/room_bridge.hpp"

namespace Vusk::UI {

void RoomBridge::OnRoomSnapshot(const Networking::RoomSnapshot& /*snapshot*/) {
  // TODO
}

void RoomBridge::OnRoomClosed(const std::string& /*message*/) {
  // TODO
}

void RoomBridge::OnNetworkError(const std::string& /*message*/) {
  // TODO
}

void RoomBridge::OnNetworkBusy(bool /*busy*/) {
  // TODO
}

void RoomBridge::LeaveRoom() {
  // TODO
}

std::string RoomBridge::RoomMessage() const {
  return {};  // TODO
}

std::string RoomBridge::RoomPlayerSummary() const {
  return {};  // TODO
}

int RoomBridge::SecondsUntil(std::int64_t /*serverTime*/) const {
  return {};  // TODO
}

}  // namespace Vusk::UI
