/*
 * Answers questions about a stored room without changing it: whose seat it is, how far the clock
 * has run and what status a seat sees. Zero times mean "not set" throughout, and seats in co-op
 * read the one shared track.
 */
#include "server/rooms/room.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/rooms/room_timing.hpp"

namespace Vusk::Server::Rooms {

Core::BoardState Track::BoardOn(const Core::Level& level) const {
  return board ? *board : Core::PuzzleEngine::Initial(level);
}

bool Room::IsDeserted() const {
  // This is also true of a room without seats, so PassTime does nothing to one.
  return std::ranges::all_of(seats, &Seat::left);
}

std::int64_t Room::DeadlineAt() const {
  return startsAt == 0 || terms.IsCoop() ? 0 : startsAt + DuelLimitMs;
}

std::string Room::StatusOf(int seat) const {
  if (status != RoomStatus::Playing) {
    return status;
  }
  const Track& track = TrackOf(seat);
  if (track.finishedAt != 0) {
    return RoomStatus::Finished;
  }
  return track.nextAt != 0 ? RoomStatus::Intermission : RoomStatus::Playing;
}

std::int64_t Room::ElapsedMs(int seat, std::int64_t now) const {
  if (startsAt == 0) {
    return 0;
  }
  const std::int64_t ownFinish = TrackOf(seat).finishedAt;
  const std::int64_t matchEnd = IsOver() ? finishedAt : now;
  // With a start at 10000 and an own finish at 45000, the result is 35000 even if the match ends
  // at 60000. During the countdown the difference is negative and becomes 0.
  return std::max<std::int64_t>(0, (ownFinish != 0 ? ownFinish : matchEnd) - startsAt);
}

std::optional<int> Room::SeatOf(const std::string& accountId) const {
  for (int seat = 0; seat < Count(seats); ++seat) {
    // Guests have an empty account id, so without the first test a lookup with an empty id would
    // find a guest's seat.
    if (!accountId.empty() && seats[seat].accountId == accountId && !seats[seat].left) {
      return seat;
    }
  }
  return std::nullopt;
}

std::string Room::SeatKey(int seat) const {
  return fmt::format("seat:{}:{}", id, seat);
}

}  // namespace Vusk::Server::Rooms
