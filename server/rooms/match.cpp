/*
 * Moves a room from waiting through countdown and play to its end, changing nothing but the Room
 * it is given. TakeSeat, LeaveSeat and ReachFinish apply what players do, while DueAt and PassTime
 * apply what the clock does. Whichever way a match ends, Finish writes the result. The clock side
 * works on one event at a time: DueAt names the next instant, ApplyDue recognises the event by
 * that instant, and the changed room yields the next one.
 */
#include "server/rooms/match.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/lists.hpp"
#include "core/puzzle/race_generator.hpp"
#include "server/rooms/room_timing.hpp"

namespace Vusk::Server::Rooms {
namespace {

// RaceWinner hands the result of Compare straight on as the room's winner, so both must use the
// same value for a draw.
static_assert(Core::RaceGenerator::NoWinner == Nobody);

// Stands for an event that will not come. Being the largest value, it drops out of the std::min in
// DueAt.
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
/// When both seats drop out within this time of each other, the fault is likelier the network's than either's.
constexpr std::int64_t SharedOutageMs = 10'000;

// A finished room gets a fresh expiry, during which players can still look at the result. When
// that runs out, Close marks the seats as left and keeps the result.
void Finish(Room& room, int winner, const char* reason, std::int64_t at) {
  room.status = RoomStatus::Finished;
  room.winner = winner;
  room.finishReason = reason;
  room.finishedAt = at;
  room.expiresAt = at + IdleRoomMs;
}

/// Sends everybody away.
void Close(Room& room, std::int64_t at) {
  if (!room.IsOver()) {
    Finish(room, Nobody, FinishReason::Forfeit, at);
  }
  for (Seat& seat : room.seats) {
    seat.left = true;
  }
}

int RaceWinner(const Room& room, std::int64_t at) {
  const Track& first = room.TrackOf(0);
  const Track& second = room.TrackOf(1);
  return Core::RaceGenerator::Compare(first.Completed(), first.totalMoves, room.ElapsedMs(0, at), second.Completed(),
                                      second.totalMoves, room.ElapsedMs(1, at));
}

int LeaderByFields(const Room& room) {
  const int lead = room.TrackOf(0).Completed() - room.TrackOf(1).Completed();
  if (lead == 0) {
    return Nobody;
  }
  return lead > 0 ? 0 : 1;
}

// Just a race reports a tie with a reason of its own. A classic duel that is level on fields ends
// with Nobody and the plain Deadline reason.
void FinishAtDeadline(Room& room, std::int64_t at) {
  if (room.terms.IsRace()) {
    const int winner = RaceWinner(room, at);
    Finish(room, winner, winner == Nobody ? FinishReason::DeadlineDraw : FinishReason::Deadline, at);
  } else {
    Finish(room, LeaderByFields(room), FinishReason::Deadline, at);
  }
}

/// When the duellist loses by staying silent. A racer who has finished need not stay.
std::int64_t DropsAt(const Room& room, const LastSeen& lastSeen, int seat) {
  // Silence before the start is not held against a seat: if it was last heard from 2000 ms before
  // startsAt, it still has the full ReconnectMs from startsAt.
  return room.TrackOf(seat).finishedAt != 0 ? Never : std::max(lastSeen.at(seat), room.startsAt) + ReconnectMs;
}

void FinishByDisconnect(Room& room, const LastSeen& lastSeen, std::int64_t at) {
  // The seat whose limit falls at this instant is the one that dropped. If seat 0 drops at 100000
  // and seat 1 would drop at 107000, the gap of 7000 is within SharedOutageMs and nobody wins; at
  // 112000 seat 1 would win. A racer who has finished has Never here, so the gap is huge and that
  // racer wins.
  const int stayer = DropsAt(room, lastSeen, 0) == at ? 1 : 0;
  const bool bothGone = DropsAt(room, lastSeen, stayer) - at <= SharedOutageMs;
  Finish(room, bothGone ? Nobody : stayer, FinishReason::Disconnect, at);
}

void EndIntermission(Track& track) {
  // Fields are played in order, so the number solved is the index of the next: after two solved
  // fields it is 2. The revision and totalMoves run on across fields.
  track.levelIndex = track.Completed();
  track.board.reset();
  track.taps.clear();
  track.moves = 0;
  track.nextAt = 0;
}

/// `at` is the room's DueAt.
void ApplyDue(Room& room, const LastSeen& lastSeen, std::int64_t at) {
  // Events are told apart by comparing instants, so the order of the branches settles ties: a rest
  // that ends exactly at the deadline is ended first, and the deadline follows on the next turn of
  // PassTime. Each branch has to change what DueAt returns or leave the room deserted, or PassTime
  // would loop forever.
  if (at == room.expiresAt) {
    Close(room, at);
  } else if (room.status == RoomStatus::Countdown) {
    room.status = RoomStatus::Playing;
  } else if (Track* resting = FindBy(room.tracks, &Track::nextAt, at)) {
    EndIntermission(*resting);
  } else if (at == room.DeadlineAt()) {
    FinishAtDeadline(room, at);
  } else {
    FinishByDisconnect(room, lastSeen, at);
  }
}

}  // namespace

void TakeSeat(Room& room, Seat seat, std::int64_t now) {
  room.seats.push_back(std::move(seat));
  room.expiresAt = now + IdleRoomMs;
  if (Count(room.seats) == SeatCount) {
    room.status = RoomStatus::Countdown;
    room.startsAt = now + CountdownMs;
  }
}

void LeaveSeat(Room& room, int seat, std::int64_t now) {
  room.seats.at(seat).left = true;
  if (room.IsOver()) {
    return;
  }
  // Leaving a running duel gives the win to the other seat. A ranked match that has not begun is
  // finished without a winner, and the other seat is not marked as left. Co-op games and unranked
  // rooms before the start are closed for both.
  if (room.status == RoomStatus::Playing && !room.terms.IsCoop()) {
    Finish(room, OtherSeat(seat), FinishReason::Surrender, now);
  } else if (room.terms.ranked) {
    Finish(room, Nobody, FinishReason::Forfeit, now);
  } else {
    // The game would show a finished room as a team's success or a lost duel; a closed one it shows as just that.
    Close(room, now);
  }
}

void ReachFinish(Room& room, int seat, std::int64_t now) {
  room.TrackOf(seat).finishedAt = now;
  // The first solver ends a classic duel or a co-op game. A race goes on until the other seat
  // finishes too, unless the deadline, a disconnect or a surrender ends it sooner.
  if (!room.terms.IsRace()) {
    Finish(room, room.terms.IsCoop() ? Nobody : seat, FinishReason::Completed, now);
  } else if (room.TrackOf(OtherSeat(seat)).finishedAt != 0) {
    Finish(room, RaceWinner(room, now), FinishReason::Completed, now);
  }
}

std::int64_t DueAt(const Room& room, const LastSeen& lastSeen) {
  if (room.status == RoomStatus::Countdown) {
    return room.startsAt;
  }
  std::int64_t due = room.expiresAt;
  if (room.status != RoomStatus::Playing) {
    return due;
  }
  for (const Track& track : room.tracks) {
    due = std::min(due, track.nextAt != 0 ? track.nextAt : Never);
  }
  // Co-op is kept out of the second form because its DeadlineAt is 0, which would win the minimum
  // and look long overdue.
  return room.terms.IsCoop()
             ? due
             : std::min({due, room.DeadlineAt(), DropsAt(room, lastSeen, 0), DropsAt(room, lastSeen, 1)});
}

void PassTime(Room& room, const LastSeen& lastSeen, std::int64_t now) {
  // DueAt is asked again after each event, since one event can move or cancel the next. The test
  // for a deserted room ends the loop: closing a finished room leaves expiresAt in the past, so it
  // would otherwise stay due.
  while (!room.IsDeserted() && DueAt(room, lastSeen) <= now) {
    ApplyDue(room, lastSeen, DueAt(room, lastSeen));
  }
}

}  // namespace Vusk::Server::Rooms
