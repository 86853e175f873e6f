/*
 * Turns a room's state into the forms that clients read, without changing the room. SnapshotOf
 * fills in what all modes share, adds an entry for each seat, then the asking seat's own track and
 * board, and last what depends on the terms or the outcome, such as the stake and the ratings.
 * Each step writes into the same snapshot, and NormalizeSnapshot has to come after them because it
 * takes out what they put in. The caller passes the present time, so the whole snapshot shows one
 * instant.
 */
#include "server/rooms/room_view.hpp"

#include <fmt/format.h>

#include "account/wire/room_rules.hpp"
#include "base/lists.hpp"
#include "server/rooms/play.hpp"
#include "server/rooms/room_timing.hpp"

namespace Vusk::Server::Rooms {
namespace {

using Networking::RoomSnapshot;

Networking::RoomPlayer PlayerOf(const Room& room, int seatIndex, std::int64_t lastSeen, std::int64_t now) {
  const Seat& seat = room.seats[seatIndex];
  const Track& track = room.TrackOf(seatIndex);
  // The bound for being connected is strict: a seat last heard from 9,999 ms ago still counts, one
  // at 10,000 ms does not. A seat that has left is never connected, however recent its last
  // request.
  return {.name = seat.name,
          // The lobby shows this as the player's score, so it moves on as soon as a field is solved.
          .levelIndex = track.Completed(),
          .finishedAt = track.finishedAt,
          .connected = !seat.left && now - lastSeen < ConnectedMs,
          .moves = track.moves,
          .completed = track.Completed(),
          .totalMoves = track.totalMoves,
          .elapsedMs = room.ElapsedMs(seatIndex, now),
          .phase = room.StatusOf(seatIndex),
          .lastSeen = lastSeen,
          .accountId = seat.accountId,
          .rating = seat.rating};
}

// The track must have a solved field, since back() on an empty list is undefined; ShowTrack checks
// this. The id joins room and field, so room "r" and index 2 give "r:2", and it stays the same
// from poll to poll until another field is solved.
Networking::RoomResult LastResultOf(const Room& room, const Track& track) {
  const Networking::RoomAlbumEntry& field = track.solved.back();
  return {.id = fmt::format("{}:{}", room.id, field.levelIndex),
          .levelIndex = field.levelIndex,
          .moves = field.moves,
          .par = field.par,
          .perfect = field.perfect};
}

// The winner decides between refunded and settled only once the room is settled; until then the
// stake is shown as reserved.
Networking::RoomStake StakeOf(const Room& room, int seat) {
  const char* closedAs = room.winner == Nobody ? StakeState::Refunded : StakeState::Settled;
  return {.entryFee = room.terms.EntryFee(),
          .prize = room.terms.Prize(),
          .receivedCoins = room.seats[seat].receivedCoins,
          .paid = true,
          .state = room.settled ? closedAs : StakeState::Reserved};
}

// Both seats need a rating delta, since value() throws without one. A seat's rating stays the one
// from before the game, so 1200 with a delta of -12 is shown as 1188 after it.
Networking::RoomRatingResult RatingResultOf(const Room& room) {
  Networking::RoomRatingResult result{.ratingMode = room.terms.IsRace() ? "race" : "duel"};
  for (const Seat& seat : room.seats) {
    const int delta = seat.ratingDelta.value();
    result.players.push_back(
        {.accountId = seat.accountId, .before = seat.rating, .after = seat.rating + delta, .delta = delta});
  }
  return result;
}

// The level has to be the one at the track's index, because the board is built from the track's
// state on that level.
void ShowTrack(RoomSnapshot& snapshot, const Place& place, const Core::Level& level) {
  const auto& [room, seat] = place;
  const Track& track = room.TrackOf(seat);
  snapshot.revision = track.revision;
  snapshot.levelIndex = track.levelIndex;
  snapshot.completed = track.Completed();
  snapshot.moves = track.moves;
  snapshot.canUndo = CanUndo(room, seat);
  snapshot.nextAt = track.nextAt;
  snapshot.currentLevel = level;
  snapshot.board = track.BoardOn(level);
  if (!track.solved.empty()) {
    snapshot.lastResult = LastResultOf(room, track);
  }
  // The album is sent in coop only; in other modes the seat gets just its latest result.
  if (room.terms.IsCoop()) {
    snapshot.album = track.solved;
  }
}

void ShowRace(RoomSnapshot& snapshot, const Place& place) {
  const auto& [room, seat] = place;
  // This is the status of the whole room, while the snapshot's own status is that of the asking
  // seat.
  snapshot.matchStatus = room.status;
  snapshot.winnerIndex = room.winner;
  snapshot.race = {.parTotal = Core::RaceGenerator::ParTotal, .deadlineMs = DuelLimitMs, .scoring = "moves_then_time"};
  // A race without a fee has no stake in its snapshot at all, rather than one of zero coins.
  if (room.terms.EntryFee() > 0) {
    snapshot.stake = StakeOf(room, seat);
  }
}

}  // namespace

RoomSnapshot SnapshotOf(const Place& place, const Core::Level& level, const LastSeen& lastSeen, std::int64_t now) {
  const auto& [room, seat] = place;
  RoomSnapshot snapshot{.code = room.code,
                        .mode = room.terms.mode,
                        .duelType = room.terms.duelType,
                        .status = room.StatusOf(seat),
                        .eventId = room.eventId,
                        .eventTitle = room.eventTitle,
                        .you = seat,
                        .turn = room.turn,
                        .totalLevels = room.totalLevels,
                        .winner = room.winner,
                        .ranked = room.terms.ranked,
                        .finishReason = room.finishReason,
                        .serverNow = now,
                        .startsAt = room.startsAt,
                        .finishedAt = room.finishedAt,
                        .expiresAt = room.expiresAt,
                        .deadlineAt = room.DeadlineAt()};
  // Every seat needs an entry in lastSeen, since at() throws for an index that is absent.
  for (int index = 0; index < Count(room.seats); ++index) {
    snapshot.players.push_back(PlayerOf(room, index, lastSeen.at(index), now));
  }
  ShowTrack(snapshot, place, level);
  if (room.terms.IsRace()) {
    ShowRace(snapshot, place);
  }
  // Present only after the game has been rated, which sets the delta of both seats together; that
  // is why asking one seat is enough.
  if (room.seats[seat].ratingDelta) {
    snapshot.ratingResult = RatingResultOf(room);
  }
  Networking::NormalizeSnapshot(snapshot);  // Takes the board out of a ranked match that has not started.
  return snapshot;
}

// Needs no seat, so it shows the room's own status and terms but no players, boards or tracks.
Networking::RoomPreview PreviewOf(const Room& room) {
  return {.code = room.code,
          .mode = room.terms.mode,
          .duelType = room.terms.duelType,
          .status = room.status,
          .ranked = room.terms.ranked,
          .entryFee = room.terms.EntryFee(),
          .prize = room.terms.Prize()};
}

}  // namespace Vusk::Server::Rooms
