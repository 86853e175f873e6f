/*
 * Applies one player's action to a room that the caller has loaded. Play first has RequirePlayable
 * turn down whatever does not fit the room's present state, then runs the tap, undo or reset, and
 * finally raises the revision, extends the room's life and checks for a win. A solved field leads
 * either to an intermission or, after the last one, to ReachFinish. The handlers make their own
 * refusals before they change anything, so a refused action leaves the room as it was.
 */
#include "server/rooms/play.hpp"

#include "base/lists.hpp"
#include "core/progress/guest_replay.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/http/refusal.hpp"
#include "server/live_board.hpp"
#include "server/rooms/match.hpp"
#include "server/rooms/room_timing.hpp"

namespace Vusk::Server::Rooms {
namespace {

namespace ActionType = Core::ActionType;

void RequirePlayable(const Room& room, int seat, const Action& action) {
  if (!action.revision || !IsOneOf(action.type, {ActionType::Move, ActionType::Undo, ActionType::Reset})) {
    throw InvalidRequest();
  }
  if (room.StatusOf(seat) != RoomStatus::Playing) {
    throw Refusal(Status::Conflict, "room_not_playing", "Сейчас ходить нельзя.");
  }
  const Track& track = room.TrackOf(seat);
  // Play raises the revision with each accepted action, so a request that arrives twice carries an
  // outdated number the second time. The level index may be left out, and then counts as the
  // present one.
  RequireRevision(*action.revision, track.revision);
  RequireRevision(action.levelIndex.value_or(track.levelIndex), track.levelIndex);
  // The turn binds undo and reset as well as taps.
  if (room.terms.IsCoop() && room.turn != seat) {
    throw Refusal(Status::Conflict, "not_your_turn", "Сейчас ход друга.");
  }
}

void CountMoves(Track& track, int moves) {
  track.moves += moves;
  track.totalMoves += moves;
}

void Tap(Room& room, int seat, const Core::Level& level, int chipId) {
  Track& track = room.TrackOf(seat);
  if (Count(track.taps) >= Core::MaxJournalActions) {
    throw Refusal(Status::Unprocessable, "too_many_moves", "Слишком много ходов. Начни поле заново.");
  }
  track.board = AfterTap(level, track.BoardOn(level), chipId);
  CountMoves(track, 1);
  // A race keeps no journal. CanUndo is therefore false throughout a race, and the limit on
  // journal length does not affect it.
  if (!room.terms.IsRace()) {
    track.taps.push_back(chipId);
  }
  if (room.terms.IsCoop()) {
    room.turn = OtherSeat(seat);
  }
}

void Undo(Room& room, int seat, const Core::Level& level) {
  if (!CanUndo(room, seat)) {
    throw Refusal(Status::Unprocessable, "undo_unavailable", "Отмена хода сейчас недоступна.");
  }
  Track& track = room.TrackOf(seat);
  track.taps.pop_back();
  // Taps are not reversed but replayed from the starting position without the last one: after 4,
  // 7, 2 the board is rebuilt from 4 and 7. With a single tap nothing is replayed, and the empty
  // board stands for the start.
  track.board.reset();
  for (const int chipId : track.taps) {
    track.board = AfterTap(level, track.BoardOn(level), chipId);
  }
  CountMoves(track, -1);
}

void Reset(Room& room, int seat) {
  Track& track = room.TrackOf(seat);
  track.board.reset();
  track.taps.clear();
  // In a race a reset costs a move and forgives none: 6 moves on the field and 20 in total become
  // 7 and 21. Elsewhere the field's moves are taken back, giving 0 and 14.
  CountMoves(track, room.terms.IsRace() ? 1 : -track.moves);
}

void CompleteField(Room& room, int seat, const Core::Level& level, std::int64_t now) {
  Track& track = room.TrackOf(seat);
  track.solved.push_back(
      {.levelIndex = track.levelIndex, .moves = track.moves, .par = level.par, .perfect = track.moves <= level.par});
  if (track.Completed() == room.totalLevels) {
    ReachFinish(room, seat, now);
  } else {
    // While nextAt is set, StatusOf reports an intermission and further actions are refused. The
    // level index moves on when PassTime reaches this instant.
    track.nextAt = now + (room.terms.IsRace() ? RaceIntermissionMs : StageIntermissionMs);
  }
}

}  // namespace

bool CanUndo(const Room& room, int seat) {
  return room.StatusOf(seat) == RoomStatus::Playing && !room.TrackOf(seat).taps.empty();
}

bool Play(Room& room, int seat, const Core::Level& level, const Action& action, std::int64_t now) {
  RequirePlayable(room, seat, action);
  if (action.type == ActionType::Move) {
    Tap(room, seat, level, action.chipId);
  } else if (action.type == ActionType::Undo) {
    Undo(room, seat, level);
  } else {
    Reset(room, seat);
  }
  Track& track = room.TrackOf(seat);
  // Undo and reset raise the revision too, so it does not go back with the move count.
  ++track.revision;
  room.expiresAt = now + IdleRoomMs;

  const bool solved = Core::PuzzleEngine::IsWon(level, track.BoardOn(level));
  if (solved) {
    CompleteField(room, seat, level, now);
  }
  return solved;
}

}  // namespace Vusk::Server::Rooms
