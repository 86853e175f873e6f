#include "rooms/client/room_client.hpp"

#include "platform/host/host.hpp"

namespace Vusk::Networking {

RoomClient::RoomClient(Host& home, UI::VuskApp& owner)
    : Component(home), apiOrigin(home.build.serverOrigin), app(owner) {}

void RoomClient::OnStart() {
  // TODO
}

void RoomClient::Join(const std::string& /*inviteCode*/, const std::string& /*name*/) {
  // TODO
}

bool RoomClient::CanQueueMove() const {
  return false;  // TODO
}

bool RoomClient::HasPendingRankedEntry() {
  return false;  // TODO
}

bool RoomClient::IsMatchmaking() const {
  return false;  // TODO
}

bool RoomClient::HasPendingMatchmakingCancellation() const {
  return false;  // TODO
}

void RoomClient::CancelMatchmaking() {
  // TODO
}

bool RoomClient::CanInviteAccountPlayer() const {
  return false;  // TODO
}

void RoomClient::InvitePlayer(const std::string& /*username*/, const std::string& /*requestId*/,
                              std::function<void(bool, const std::string&)> /*complete*/) {
  // TODO
}

std::optional<std::string> RoomClient::TryRoomInvite(std::string_view /*url*/) const {
  return std::nullopt;  // TODO
}

int RoomClient::OnlineCount() const {
  return -1;  // TODO
}

}  // namespace Vusk::Networking
