// A room as it is shown to one of its seats, and to someone who only has its code.
#pragma once

#include <cstdint>

#include "account/wire/room_requests.hpp"
#include "server/rooms/match.hpp"

namespace Vusk::Server::Rooms {

/// `level` is the seat's present field. The wallet is the caller's to add.
[[nodiscard]] Networking::RoomSnapshot SnapshotOf(const Place& place, const Core::Level& level,
                                                  const LastSeen& lastSeen, std::int64_t now);

[[nodiscard]] Networking::RoomPreview PreviewOf(const Room& room);

}  // namespace Vusk::Server::Rooms
