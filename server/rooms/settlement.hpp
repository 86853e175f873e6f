// What a room does to the accounts in it: stakes, ratings, history, quests and weekly results.
#pragma once

#include "server/rooms/room.hpp"

namespace Vusk::Server {
struct Services;
}

namespace Vusk::Server::Rooms {

/// Takes the entry fee into the room's escrow, and notes the rating that the player starts from.
void AdmitToRanked(Services& services, const Room& room, Seat& seat);

/// Credits the field that the team has just solved to both accounts' weekly results.
void RecordWeeklyField(Services& services, const Room& room);

/// Empties the escrow of a finished room and records its result.
void Settle(Services& services, Room& room);

}  // namespace Vusk::Server::Rooms
