/*
 * Builds, checks and replays the duel actions that wait for the server. Each action records the
 * board before it, the board expected after it and the revision it should produce, which lets a
 * list be checked as a chain, replayed on a held room with Predict, and compared with the server's
 * reply by ConfirmsPrediction.
 */
#include "rooms/client/moves/buffered_action.hpp"

#include <algorithm>

#include "account/wire/command_id.hpp"
#include "account/wire/room_rules.hpp"
#include "base/lists.hpp"
#include "base/record.hpp"
#include "core/progress/guest_replay.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Networking {
namespace {

using Core::PuzzleEngine;
namespace ActionType = Core::ActionType;

constexpr std::size_t MaxBoardKeyLength = 8192;

// The body is what gets sent, while the other fields steer the prediction, so a stored action
// whose two halves differ is refused. A body with revision 7 belongs to an expectedRevision of 8.
bool BodyAgrees(const BufferedAction& action) {
  const auto body = FromJson<ActionBody>(action.body, OnMismatch::Fail);
  return body && body->actionId == action.actionId && body->type == action.type && body->chipId == action.chipId &&
         body->levelIndex == action.levelIndex && body->revision == action.expectedRevision - 1;
}

// An undo has an empty expectedBoard and a valid action has a non-empty beforeBoard, so nothing
// can follow an undo in a valid chain.
bool BreaksChain(const BufferedAction& previous, const BufferedAction& next) {
  return next.expectedRevision - 1 != previous.expectedRevision || next.beforeBoard != previous.expectedBoard ||
         next.levelIndex != previous.levelIndex;
}

void CountOwnMove(RoomSnapshot& room) {
  ++room.moves;
  if (OwnSeat(room)) {
    ++room.players[room.you].moves;
    ++room.players[room.you].totalMoves;
  }
}

}  // namespace

BufferedAction MakeBufferedAction(const ActionBody& request, const Core::BoardState& before,
                                  const std::optional<Core::BoardState>& expected) {
  return {.type = request.type,
          .actionId = request.actionId,
          .body = ToJson(request),
          .beforeBoard = PuzzleEngine::StateKey(before),
          .expectedBoard = expected ? PuzzleEngine::StateKey(*expected) : "",
          .chipId = request.chipId,
          .levelIndex = request.levelIndex,
          .expectedRevision = request.revision + 1};
}

bool ValidBufferedAction(const BufferedAction& action) {
  return IsOneOf(action.type, {ActionType::Move, ActionType::Reset, ActionType::Undo}) &&
         ValidCommandId(action.actionId) && action.levelIndex >= 0 && action.levelIndex < RaceLevels &&
         !action.beforeBoard.empty() && action.beforeBoard.size() <= MaxBoardKeyLength && action.expectedRevision > 0 &&
         (!action.expectedBoard.empty() || action.type == ActionType::Undo) && BodyAgrees(action);
}

bool ValidActionChain(const std::vector<BufferedAction>& actions) {
  return Count(actions) <= MaxBufferedActions && std::ranges::all_of(actions, ValidBufferedAction) &&
         std::ranges::adjacent_find(actions, BreaksChain) == actions.end();
}

bool TakesMoves(const RoomSnapshot& room) {
  return room.mode == RoomMode::Duel && room.status == RoomStatus::Playing && room.currentLevel && room.board;
}

// The room must pass TakesMoves, since its board and level are read unchecked. Replay ends early,
// keeping what was reached, at an undo or reset, another level, a move without effect or a win; a
// move that does not start from the current board and revision voids the whole prediction.
std::optional<RoomSnapshot> Predict(RoomSnapshot room, const std::vector<BufferedAction>& actions) {
  room.predicted = true;
  // Tracked apart from room.revision, which keeps the server's value because MoveBuffer adds the
  // buffer's length to it. From revision 7, moves expecting 8 and 9 both fit: the first raises
  // this counter to 8, which is 9 - 1.
  int revision = room.revision;
  for (const BufferedAction& action : actions) {
    if (action.levelIndex != room.levelIndex || action.type != ActionType::Move) {
      break;
    }
    if (action.beforeBoard != PuzzleEngine::StateKey(*room.board) || action.expectedRevision - 1 != revision) {
      return std::nullopt;
    }
    Core::StepResult step = PuzzleEngine::Step(*room.currentLevel, *room.board, action.chipId);
    if (!step.changed) {
      break;
    }
    revision = action.expectedRevision;
    room.board = std::move(step.state);
    CountOwnMove(room);
    if (PuzzleEngine::IsWon(*room.currentLevel, *room.board)) {
      break;
    }
  }
  return room;
}

bool ConfirmsPrediction(const RoomSnapshot& reply, const BufferedAction& action) {
  // After an undo, whatever board the server sends at the expected revision is accepted.
  return reply.board && reply.levelIndex == action.levelIndex && reply.revision == action.expectedRevision &&
         (action.expectedBoard.empty() || PuzzleEngine::StateKey(*reply.board) == action.expectedBoard);
}

}  // namespace Vusk::Networking
