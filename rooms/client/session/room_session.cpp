#include "rooms/client/session/room_session.hpp"

#include "account/wire/served_board.hpp"
#include "base/json.hpp"
#include "core/progress/guest_replay.hpp"
#include "rooms/client/room_features.hpp"
#include "rooms/lobby/room_bridge.hpp"

namespace Vusk::Networking {
namespace {

constexpr double PollSeconds = 1;
/// While a change is expected at any moment.
constexpr double QuickPollSeconds = 0.4;
constexpr double PollAfterFailureSeconds = 3;
/// Between tries of a leave notice that would bring a stake back.
constexpr double LeaveRetrySeconds = 5;
/// How long a leave notice waits to refresh the wallet of its account: until that account is signed in and idle.
constexpr double LeaveRefreshWaitSeconds = 30;

/// Whether the room still holds the own seat's stake, which the server returns when it learns of a leave before the
/// start.
bool HoldsStake(const std::optional<RoomSnapshot>& room) {
  return room && room->stake && room->stake->paid && room->stake->state == StakeState::Reserved;
}

bool ReadsAsObject(const std::string& text) {
  const std::optional<JsonDocument> document = JsonDocument::Parse(text);
  return document && document->Root().IsObject();
}

}  // namespace

bool RoomSession::ActionBusy() const {
  return actionBusy || rooms.moves.RunsAlone();
}

bool RoomSession::Resuming() const {
  return Account().IsSignedIn() && !current && (pendingSession || !code.empty());
}

void RoomSession::Restore() {
  if (const std::optional<StoredRoomSession> left = leftStore.Load()) {
    Start(NotifyLeft(left->code, left->token, true, left->accountId));
  }
  std::optional<StoredRoomSession> session = store.Load();
  if (session && session->accountId.empty()) {
    Resume(*session);
  } else {
    pendingSession = std::move(session);
  }
}

void RoomSession::ResumeForAccount() {
  if (!pendingSession || !Account().IsSignedIn()) {
    return;
  }
  if (pendingSession->accountId == Account().AccountId()) {
    Resume(*pendingSession);
  }
  pendingSession.reset();
}

void RoomSession::Resume(const StoredRoomSession& session) {
  code = session.code;
  token = session.token;
  PollNow();
}

void RoomSession::Adopt(const std::string& roomToken, const RoomSnapshot& room, const std::string& accountId) {
  code = room.code;
  token = roomToken;
  store.Save({code, token, room.mode, accountId});
  nextPoll.Postpone(QuickPollSeconds);
}

void RoomSession::Leave() {
  if (BlockRoomDuringDeletion()) {
    return;
  }
  rooms.search.CancelMatchmaking();
  if (!code.empty()) {
    const bool staked = HoldsStake(current);
    if (staked) {
      leftStore.Save({code, token, current->mode, Account().AccountId()});
    }
    const bool raceStarted = staked && IsRaceRoom(*current) && current->status != RoomStatus::Waiting;
    Start(NotifyLeft(code, token, staked, Account().AccountId(), raceStarted));
  }
  ++generation;
  code.clear();
  token.clear();
  current.reset();
  pendingSession.reset();
  actionBusy.Reset();
  rooms.moves.ClearRoomActions();
  store.Clear();
  ShowBusy(false);
}

void RoomSession::Close(const std::string& message) {
  Leave();
  app.Bridge().OnRoomClosed(message);
}

// A leave notice that does not get through leaves a stake with the server until the room expires, half an hour on,
// and nothing would then tell the wallet on screen of its return. So the seat of such a room is stored, and its notice
// repeated, also after a restart, until the server has answered it for good.
Routine RoomSession::NotifyLeft(std::string leftCode, std::string leftToken, bool stakeHeld, std::string owner,
                                bool raceStarted) {
  for (bool first = true;; first = false) {
    const Response response = co_await Send({.path = RoomPath(leftCode, "/leave"),
                                             .body = "{}",
                                             .bearer = leftToken,
                                             .timeoutSeconds = ExtrasTimeoutSeconds});
    const bool done = response.success || RoomGone(response);
    rooms.client.RoomLeaveCompleted(done);
    // Something in front of the server may answer in its place: only the server's own reply tells that it has read
    // the notice.
    const bool read = response.success && ReadsAsObject(response.json);
    if (const auto left = raceStarted && first ? Parse<RoomSnapshot>(response) : std::nullopt;
        left && IsFinalSnapshot(*left)) {
      app.Bridge().OnRaceLeft(*left);
    }
    const bool answered = read || RoomGone(response) || response.Refused();
    if (stakeHeld && answered) {
      if (const auto left = leftStore.Load(); left && left->code == leftCode) {
        leftStore.Clear();
      }
    }
    if (first || answered) {
      // A stake may have come back. A refresh asked for while the account is busy would be dropped, and after a
      // restart the account may not be signed in yet.
      const bool ready =
          co_await Until([&] { return owner == Account().AccountId() && !Account().Busy(); }, LeaveRefreshWaitSeconds);
      if (ready && !owner.empty()) {
        Account().Refresh();
      }
    }
    if (answered || !stakeHeld || AccountDeletionPending()) {
      co_return;
    }
    co_await Seconds(LeaveRetrySeconds);
  }
}

RoutineOf<std::optional<Response>> RoomSession::Request(std::string path, std::optional<std::string> body,
                                                        RoomAuth auth) {
  const auto abandoned = [this, epoch = generation] { return generation != epoch || AccountDeletionPending(); };
  co_await Until([this] { return !requestBusy; });
  if (abandoned()) {
    co_return std::nullopt;
  }
  const BusyFlag::Hold busy = requestBusy.Raise();
  Response response = co_await Send({std::move(path), std::move(body), BearerFor(auth), RoomClientFeatures});
  if (abandoned()) {
    co_return std::nullopt;
  }
  if (auth == RoomAuth::Room && RoomGone(response)) {
    Close("Комната закрыта. Создайте новую или войдите по приглашению.");
  } else if (!response.success) {
    nextPoll.Postpone(PollAfterFailureSeconds);
    Report(MessageOr(response, "Нет связи с сервером. Проверим подключение ещё раз."));
  }
  co_return response;
}

std::string RoomSession::BearerFor(RoomAuth auth) const {
  if (auth == RoomAuth::None) {
    return {};
  }
  return auth == RoomAuth::Room ? token : Account().Bearer();
}

bool RoomSession::OnScreen() const {
  return !current || current->mode == ModeName(app.mode);
}

void RoomSession::PollWhenDue() {
  if (code.empty() || requestBusy || ActionBusy() || rooms.moves.Draining() || !nextPoll.Due() || !OnScreen()) {
    return;
  }
  nextPoll.Postpone(current && current->status == RoomStatus::Intermission ? QuickPollSeconds : PollSeconds);
  Start(Poll());
}

Routine RoomSession::Poll() {
  if (const auto response = co_await Request(RoomPath(code), std::nullopt, RoomAuth::Room)) {
    ParseSnapshot(*response);
  }
}

void RoomSession::CatchUp() {
  if (code.empty()) {
    return;
  }
  rooms.moves.MarkUncertain();
  PollNow();
  if (OnScreen()) {
    ShowBusy(true);
  }
}

void RoomSession::Act(const std::string& type, int chipId, int revision) {
  if (BlockRoomDuringDeletion()) {
    return;
  }
  const bool duel = current && current->mode == RoomMode::Duel;
  if (duel && type == Core::ActionType::Move) {
    rooms.moves.EnqueueMove(chipId);
  } else if (!rooms.moves.Empty()) {
    Report("Дождись подтверждения последних ходов.");
  } else if (actionBusy || !current) {
    return;
  } else if (duel) {
    rooms.moves.EnqueueAuthoritativeAction(type, chipId, revision);
  } else {
    Start(SendAction({type, chipId, revision, current->levelIndex, host.random.NewId()}));
  }
}

Routine RoomSession::SendAction(ActionBody action) {
  BusyFlag::Hold busy = actionBusy.Raise();
  ShowBusy(true);
  if (const auto response = co_await Request(RoomPath(code, "/action"), ToJson(action), RoomAuth::Room)) {
    ParseSnapshot(*response);
  }
  if (!busy.Superseded()) {
    busy.Release();
    ShowBusy(false);
    PollNow();
  }
}

void RoomSession::ParseSnapshot(const Response& response) {
  if (!response.success) {
    return;
  }
  const std::optional<RoomSnapshot> read = Parse<RoomSnapshot>(response);
  if (const auto snapshot = UsableSnapshot(read)) {
    Receive(*snapshot);
    return;
  }
  host.log.Warning(std::string("VUSK room response: ") + (read ? "FormatError" : "JsonError"));
  Report(read && CarriesUnplayableBoard(*read) ? UnplayableBoardText : "Не удалось прочитать состояние комнаты.");
}

void RoomSession::Receive(const RoomSnapshot& snapshot) {
  if (current && current->code == snapshot.code && snapshot.revision < current->revision) {
    return;
  }
  const bool shown = !current || snapshot.mode == ModeName(app.mode);
  current = snapshot;
  if (IsFinalSnapshot(snapshot)) {
    store.Clear();
  }
  rooms.moves.FollowSnapshot();
  RefreshWalletIfStale(snapshot);
  if (shown) {
    const RoomSnapshot* predicted = rooms.moves.PredictedRoom();
    app.Bridge().OnServerTime(snapshot.serverNow);
    app.Bridge().OnRoomSnapshot(predicted ? *predicted : snapshot);
  }
}

void RoomSession::ShowAgain() {
  const RoomSnapshot* predicted = rooms.moves.PredictedRoom();
  app.Bridge().ReturnToRoom(predicted ? *predicted : current.value());
}

void RoomSession::RefreshWalletIfStale(const RoomSnapshot& snapshot) const {
  if (!snapshot.ranked || !snapshot.wallet || !SeatedAs(snapshot, Account().AccountId())) {
    return;
  }
  const Core::EconomyState* known = Account().Economy();
  if (!known || known->wallet.coins != snapshot.wallet->coins || known->wallet.hints != snapshot.wallet->hints) {
    Account().Refresh();
  }
}

}  // namespace Vusk::Networking
