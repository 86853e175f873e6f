/*
 * Queues duel actions, shows moves ahead of the server and delivers the queue in order. An
 * enqueued action is appended, stored and predicted, then a single worker sends the oldest one
 * repeatedly until it is acknowledged or refused. The acknowledged snapshot goes to the session,
 * and FollowSnapshot fits the remaining queue to it. The list, its stored copy and predictionCache
 * must change together, which is why changes go through SaveRoomActions.
 */
#include "rooms/client/moves/move_buffer.hpp"

#include <array>

#include "base/lists.hpp"
#include "core/progress/guest_replay.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "rooms/client/room_features.hpp"
#include "rooms/lobby/room_bridge.hpp"

namespace Vusk::Networking {
namespace {

using Core::PuzzleEngine;
namespace ActionType = Core::ActionType;

constexpr double ActionTimeoutSeconds = 8;
/// After the first, the second and every later failure.
constexpr std::array RetrySeconds = {0.35, 1.0, 3.0};
constexpr double StoreRetrySeconds = 3;

}  // namespace

bool MoveBuffer::CanQueueMove() const {
  if (host.Paused() || inputUncertain || rooms.session.ActionBusy() || AccountDeletionPending() ||
      Count(roomActions) >= MaxBufferedActions) {
    return false;
  }
  const RoomSnapshot* room = PredictedRoom();
  return room && TakesMoves(*room) && !PuzzleEngine::IsWon(*room->currentLevel, *room->board);
}

void MoveBuffer::EnqueueMove(int chipId) {
  if (!CanQueueMove()) {
    ShowBusy(false);
    return;
  }
  // May refer to predictionCache, which Append remakes, so the reference is not to be read after
  // that call.
  const RoomSnapshot& room = *PredictedRoom();
  const Core::StepResult step = PuzzleEngine::Step(*room.currentLevel, *room.board, chipId);
  if (!step.changed) {
    Report("Этот толчок ничего не меняет.");
    return;
  }
  // The predicted room still carries the server's revision, so the waiting actions are added: at
  // revision 10 with two queued, this move is sent for revision 12 and expects 13.
  const ActionBody move{ActionType::Move, chipId, room.revision + Count(roomActions), room.levelIndex,
                        host.random.NewId()};
  if (!Append(MakeBufferedAction(move, *room.board, step.state))) {
    return;
  }
  if (predictionCache) {
    app.Bridge().OnRoomSnapshot(*predictionCache);
  }
  StartWorker();
}

void MoveBuffer::EnqueueAuthoritativeAction(const std::string& type, int chipId, int revision) {
  const std::optional<RoomSnapshot>& room = rooms.session.Current();
  if (!IsOneOf(type, {ActionType::Undo, ActionType::Reset}) || !room || !TakesMoves(*room) ||
      revision != room->revision) {
    ShowBusy(false);
    return;
  }
  // A reset leads to the level's initial board, which can be worked out here and checked against
  // the reply.
  const auto expected =
      type == ActionType::Reset ? std::optional(PuzzleEngine::Initial(*room->currentLevel)) : std::nullopt;
  if (Append(MakeBufferedAction({type, chipId, revision, room->levelIndex, host.random.NewId()}, *room->board,
                                expected))) {
    ShowBusy(true);
    StartWorker();
  }
}

const RoomSnapshot* MoveBuffer::PredictedRoom() const {
  // With actions waiting, an empty cache gives null instead of the held room, as the board to show
  // is then unknown.
  const std::optional<RoomSnapshot>& room = roomActions.empty() ? rooms.session.Current() : predictionCache;
  return room ? &*room : nullptr;
}

bool MoveBuffer::RunsAlone() const {
  return !roomActions.empty() && (roomActions.front().type != ActionType::Move || !rooms.session.Current());
}

void MoveBuffer::ResumeRoomActions() {
  const std::string& code = rooms.session.Code();
  if (code.empty()) {
    return;
  }
  // This runs every frame, so the exchange makes the store be read once for each room code.
  // Actions already in memory are kept over stored ones.
  if (std::exchange(loadedInputCode, code) != code && roomActions.empty()) {
    roomActions = store.Load(code);
    Repredict();
  }
  StartWorker();
}

void MoveBuffer::FollowSnapshot() {
  const RoomSnapshot& room = rooms.session.Current().value();
  // While the worker runs, it decides itself when the board is certain again.
  if (!actionWorker) {
    inputUncertain = false;
  }
  // The queued actions were made for one level and cannot be carried over to the next.
  if (!roomActions.empty() && (!TakesMoves(room) || room.levelIndex != roomActions.front().levelIndex)) {
    DropAll();
  } else {
    Repredict();
  }
}

void MoveBuffer::ClearRoomActions() {
  // The worker is stopped before the list is emptied. DropAll also deletes the stored copy, and
  // clearing loadedInputCode lets the same room be looked up again.
  worker.Stop();
  actionWorker.Reset();
  inputUncertain = false;
  loadedInputCode.clear();
  DropAll();
}

bool MoveBuffer::Append(BufferedAction action) {
  roomActions.push_back(std::move(action));
  if (SaveRoomActions()) {
    return true;
  }
  roomActions.pop_back();
  // The failed save has left the action in the settings, where a later save for another reason
  // would write it to disk.
  store.Stage({rooms.session.Code(), roomActions});
  Repredict();
  ShowBusy(false);  // The tools were last drawn for the action that has now been taken back.
  return false;
}

void MoveBuffer::DropAll() {
  roomActions.clear();
  SaveRoomActions();
}

bool MoveBuffer::SaveRoomActions() {
  Repredict();
  bufferDurable = store.Save({rooms.session.Code(), roomActions});
  if (!bufferDurable) {
    Report("Не удалось сохранить очередь ходов. Освободи место и повтори.");
  }
  return bufferDurable;
}

void MoveBuffer::Repredict() {
  const std::optional<RoomSnapshot>& room = rooms.session.Current();
  predictionCache = !roomActions.empty() && room && TakesMoves(*room) ? Predict(*room, roomActions) : std::nullopt;
}

void MoveBuffer::StartWorker() {
  if (!roomActions.empty() && !actionWorker) {
    worker = Start(DrainRoomActions());
  }
}

Routine MoveBuffer::DrainRoomActions() {
  BusyFlag::Hold working = actionWorker.Raise();
  while (!roomActions.empty()) {
    co_await DeliverOldest();
  }
  // A superseded worker leaves the flag, the tools and the poll alone. Otherwise the flag is
  // released first, so that Draining is already false when the tools are drawn.
  if (!working.Superseded()) {
    working.Release();
    ShowBusy(false);
    rooms.session.PollNow();
  }
}

Routine MoveBuffer::DeliverOldest() {
  for (int failures = 0;;) {
    co_await Until([this] { return !rooms.session.requestBusy && !host.Paused(); });
    // The request that was waited for may have brought a snapshot that emptied the buffer.
    if (roomActions.empty()) {
      co_return;
    }
    // A copy, because the list may change during the waits below.
    const BufferedAction action = roomActions.front();
    if (!ValidBufferedAction(action)) {
      DropAll();
      co_return;
    }
    // An action is sent only once it is stored, so that a restart can resend it under the same id.
    if (!bufferDurable && !SaveRoomActions()) {
      inputUncertain = true;
      co_await Seconds(StoreRetrySeconds);
      continue;
    }
    const Response response = co_await Post(action.body);
    if (const auto reply = Acknowledgement(response, action)) {
      Acknowledge(action, *reply);
      co_return;
    }
    if (Permanent(response.code)) {
      co_await Reject(response);
      co_return;
    }
    co_await BackOff(++failures);
  }
}

RoutineOf<Response> MoveBuffer::Post(std::string body) {
  // Shares the session's flag, which DeliverOldest waits on, so that the action and the session's
  // other requests do not overlap.
  const BusyFlag::Hold busy = rooms.session.requestBusy.Raise();
  co_return co_await Send({RoomPath(rooms.session.Code(), "/action"), std::move(body), rooms.session.Token(),
                           RoomClientFeatures, ActionTimeoutSeconds});
}

std::optional<RoomSnapshot> MoveBuffer::Acknowledgement(const Response& response, const BufferedAction& action) const {
  std::optional<RoomSnapshot> reply = UsableSnapshot(Parse<RoomSnapshot>(response));
  return reply && reply->code == rooms.session.Code() && reply->ackActionId == action.actionId ? reply : std::nullopt;
}

void MoveBuffer::Acknowledge(const BufferedAction& action, const RoomSnapshot& reply) {
  // Found by id, since the front of the list may have changed while the request was on its way.
  std::erase_if(roomActions, [&](const BufferedAction& held) { return held.actionId == action.actionId; });
  inputUncertain = false;
  const bool confirmed = ConfirmsPrediction(reply, action);
  if (!confirmed && !roomActions.empty()) {
    Report("Поле обновилось. Оставшиеся неподтверждённые ходы отменены.");
  }
  // The later moves were worked out from the expected board, so they fall with it.
  if (!confirmed || reply.status != RoomStatus::Playing) {
    roomActions.clear();
  }
  // The action must be gone before the session receives the reply: replayed on a board that
  // already contains it, it would void the prediction.
  SaveRoomActions();
  rooms.session.Receive(reply);
}

Routine MoveBuffer::BackOff(int failures) {
  if (failures >= Count(RetrySeconds)) {
    inputUncertain = true;
    Report("Нет подтверждения хода. Восстанавливаем связь и повторяем тот же запрос.");
  }
  // Failures count from 1: the first waits 0.35 seconds, the second 1, and the fifth, like the
  // third, 3.
  return Seconds(RetrySeconds.at(std::min(failures, Count(RetrySeconds)) - 1));
}

Routine MoveBuffer::Reject(Response response) {
  inputUncertain = true;
  DropAll();
  Report("Поле изменилось. Обновляем его; неподтверждённые ходы отменены.");
  if (RoomGone(response)) {
    rooms.session.Close("Комната закрыта.");
    co_return;
  }
  const auto room = co_await rooms.session.Request(RoomPath(rooms.session.Code()), std::nullopt, RoomAuth::Room);
  if (room && room->success) {
    // Cleared by hand because FollowSnapshot leaves the flag alone while the worker, which is
    // running this, is active. If the request fails, input stays blocked until a snapshot arrives
    // after the worker has ended.
    inputUncertain = false;
    rooms.session.ParseSnapshot(*room);
  }
}

}  // namespace Vusk::Networking
