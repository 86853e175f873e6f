/*
 * Keeps at most one search going and carries it from join to room by repeated requests.
 * PollWhenDue starts the next request once the timer is due, and QueueRequest sends it with a copy
 * of the search and of queueEpoch. A reply is followed only if epoch and account still match;
 * otherwise it serves only to find a ticket to cancel. Following it renews the wait, enters the
 * matched room or ends the search, and a cancelled search hands its ticket to the ledger.
 */
#include "rooms/client/queue/opponent_search.hpp"

#include "account/wire/room_rules.hpp"
#include "account/wire/served_board.hpp"
#include "base/lists.hpp"
#include "player/account/account_sheet.hpp"
#include "rooms/client/room_features.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"

namespace Vusk::Networking {
namespace {

constexpr double PollSeconds = 2;
constexpr double RetrySeconds = 5;

}  // namespace

void OpponentSearch::BeginMatchmaking(const QueueKind& kind) {
  if (kind.Staked()) {
    // The callback may run after this call has returned, when the caller's kind is gone, so it
    // keeps a copy. A ranked classic duel has no stake and takes the other branch.
    rooms.paidEntry.AskForStake("Найти соперника · рейтинговая гонка",
                                [this, kind] { BeginMatchmakingConfirmed(kind); });
  } else if (IsOneOf(kind.duelType, {DuelType::Race, DuelType::Classic})) {
    BeginMatchmakingConfirmed(kind);
  }
}

void OpponentSearch::BeginMatchmakingConfirmed(const QueueKind& kind) {
  if (!MayBegin()) {
    return;
  }
  if (kind.Staked()) {
    app.Matchmaking().ShowMatchmakingSearch(kind.duelType, kind.ranked);  // The stake's sheet had replaced it.
  }
  // Set before the two calls below: ShowStatus reports a search only while live is set, and
  // QueueRequest reads it with value(), which throws when empty. The new id stays the ticket
  // through repeated joins.
  live = Search{SignedIn(), kind, host.random.NewId()};
  ShowStatus(UI::MatchmakingSheet::SearchingText);
  Start(QueueRequest());
}

bool OpponentSearch::MayBegin() {
  if (BlockRoomDuringDeletion()) {
    return false;
  }
  if (rooms.ledger.Pending()) {
    rooms.ledger.RetryQueueCleanups();
    app.Matchmaking().OnMatchmakingStatus(
        "Проверяем отмену предыдущего поиска… Новая очередь появится после подтверждения.", true);
    return false;
  }
  // queueBusy can outlast its search: after a cancellation the old request still holds it until
  // its reply comes.
  if (live || queueBusy) {
    return false;
  }
  if (!Account().IsSignedIn()) {
    Report("Для поиска соперника войди в аккаунт.");
    app.AccountScreen().OpenAccount();
    return false;
  }
  if (rooms.paidEntry.HasPendingRankedEntry()) {
    Report("Сначала восстанови незавершённый платный вход.");
    return false;
  }
  if (rooms.session.requestBusy || rooms.session.ActionBusy() || !rooms.session.Code().empty()) {
    Report("Сначала выйди из текущей комнаты.");
    return false;
  }
  return true;
}

void OpponentSearch::CancelMatchmaking() {
  if (live) {
    // Ended first, so MayOwn no longer claims the ticket when the ledger takes it.
    const Search search = End();
    rooms.ledger.CancelQueueRequest(search.searcher, search.kind, search.ticket);
  }
}

OpponentSearch::Search OpponentSearch::End() {
  // A request sent at epoch 3 finds 4 after this and lands in CancelStaleTicket.
  ++queueEpoch;
  return std::exchange(live, std::nullopt).value();
}

void OpponentSearch::PollWhenDue() {
  if (!live || queueBusy) {
    return;
  }
  if (live->searcher != SignedIn() || !app.Matchmaking().IsOpen()) {
    CancelMatchmaking();
  } else if (nextQueuePoll.Due()) {
    Start(QueueRequest());
  }
}

bool OpponentSearch::MayOwn(const Searcher& searcher, const std::string& ticket) const {
  // Until the join is acknowledged the server may name another ticket, so any ticket of the same
  // session counts.
  return live && live->searcher == searcher && (live->needsJoin || live->ticket == ticket);
}

Routine OpponentSearch::QueueRequest() {
  // Copies, since live may be ended or replaced while the reply is awaited.
  const Search search = live.value();
  const int epoch = queueEpoch;
  nextQueuePoll.Postpone(PollSeconds);
  BusyFlag::Hold busy = queueBusy.Raise();
  const Response response = co_await JoinOrPoll(search);
  busy.Release();

  const MatchEnvelope reply = Parse<MatchEnvelope>(response).value_or(MatchEnvelope{});
  // Tested before success, since a late failure must not touch a newer search either. If only the
  // account changed, live stays and PollWhenDue ends it.
  if (queueEpoch != epoch || search.searcher != SignedIn()) {
    CancelStaleTicket(search, reply);
  } else if (!response.success) {
    FollowFailure(response);
  } else if (!reply.matchmaking) {
    RetryLater("Не удалось прочитать поиск. Проверяем ещё раз…");
  } else {
    Follow(reply);
  }
}

RoutineOf<Response> OpponentSearch::JoinOrPoll(const Search& search) const {
  if (!search.needsJoin) {
    return ExtrasRequest(QueuePath, std::nullopt, search.searcher.bearer);
  }
  const QueueJoinCommand join{search.ticket, search.kind.duelType, search.kind.ranked,
                              search.kind.Staked() ? RankedRaceEntryFee : 0};
  return ExtrasRequest("/api/matchmaking/join", ToJson(join), search.searcher.bearer);
}

void OpponentSearch::CancelStaleTicket(const Search& search, const MatchEnvelope& reply) {
  if (reply.matchmaking && rooms.ledger.CanCleanupQueueRecovery(search.searcher, reply)) {
    // The reply's ticket is passed, not the search's, because the server may have named its own
    // after the search ended.
    rooms.ledger.CancelQueueRequest(search.searcher, search.kind, reply.matchmaking->ticket);
  }
}

void OpponentSearch::FollowFailure(const Response& response) {
  const std::string message = MessageOr(response, "Связь прервалась. Повторяем поиск…");
  if (Permanent(response.code)) {
    GiveUp(message);
  } else {
    RetryLater(message);
  }
}

void OpponentSearch::Follow(const MatchEnvelope& reply) {
  const MatchState& state = reply.matchmaking.value();
  if (reply.online) {
    rooms.online.Receive(*reply.online);
  }
  if (!IsOneOf(state.status, {QueueStatus::Waiting, QueueStatus::Matched})) {
    End();
    ShowStatus("Поиск завершён. Попробуй ещё раз.");
    return;
  }
  if (!HoldsTicket(state)) {
    GiveUp("Не удалось восстановить билет поиска. Начни новый поиск.");
    return;
  }
  // Stored before EnterMatch, so that giving up there cancels the server's ticket and not the
  // request's id.
  live->ticket = state.ticket;
  live->needsJoin = false;
  if (state.status == QueueStatus::Matched) {
    EnterMatch(reply);
    return;
  }
  nextQueuePoll.Postpone(PollSeconds);
  ShowStatus(live->kind.Staked()
                 ? "Ищем второго игрока…\n20 монет спишутся у обоих, когда найдётся пара. Без соперника списания нет."
                 : "Ищем второго игрока…\nМожно отменить поиск в любой момент.");
}

void OpponentSearch::EnterMatch(const MatchEnvelope& reply) {
  const std::optional<RoomSnapshot> room = MatchedRoom(reply);
  if (!room || !IsOfKind(*room, live->kind) || !ValidRoomToken(reply.token)) {
    if (reply.room && CarriesUnplayableBoard(*reply.room)) {
      // The sheet's line gives way to the cancellation's own, so the toast is what stays in sight.
      GiveUp(UnplayableBoardText);
      Report(UnplayableBoardText);
    } else {
      GiveUp("Не удалось подключиться к найденному матчу.");
    }
    return;
  }
  // The search ends first, or the room would cancel it by closing its sheet.
  const Search search = End();
  rooms.session.Adopt(reply.token, *room, search.searcher.owner);
  rooms.session.Receive(*room);
}

void OpponentSearch::RetryLater(const std::string& message) {
  // live keeps needsJoin and its ticket, so a failed join is repeated under the same id.
  nextQueuePoll.Postpone(RetrySeconds);
  ShowStatus(message);
}

void OpponentSearch::GiveUp(const std::string& message) {
  // Cancelled first, so the status is shown with IsMatchmaking() already false.
  CancelMatchmaking();
  ShowStatus(message);
}

void OpponentSearch::ShowStatus(const std::string& message) const {
  app.Matchmaking().OnMatchmakingStatus(message, IsMatchmaking());
}

Searcher OpponentSearch::SignedIn() const {
  return {Account().AccountId(), Account().Bearer()};
}

}  // namespace Vusk::Networking
