// The course of a match: how it starts, what the passing of time does to it, and the ways in which it ends.
#pragma once

#include <array>
#include <cstdint>

#include "server/rooms/room.hpp"

namespace Vusk::Server::Rooms {

/// When each seat was last heard from.
using LastSeen = std::array<std::int64_t, SeatCount>;

/// Seats a player; the second one starts the countdown.
void TakeSeat(Room& room, Seat seat, std::int64_t now);
/// Before the start this calls the match off, and after it the one who leaves a duel has lost.
void LeaveSeat(Room& room, int seat, std::int64_t now);
/// The seat has solved its last field.
void ReachFinish(Room& room, int seat, std::int64_t now);

/// The next instant at which time alone changes the room, unless a seat is heard from before it.
[[nodiscard]] std::int64_t DueAt(const Room& room, const LastSeen& lastSeen);
/// Applies everything that has fallen due, in order and each at its own instant.
void PassTime(Room& room, const LastSeen& lastSeen, std::int64_t now);

}  // namespace Vusk::Server::Rooms
