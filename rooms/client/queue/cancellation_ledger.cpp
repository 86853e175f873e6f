/*
 * Sees the cancellation of a matchmaking search through until the server confirms it, across
 * failures and restarts. CancelQueueRequest records an entry and starts ProcessQueueCleanup, which
 * cancels the original ticket and then asks for the queue's state; a leftover ticket is cancelled
 * too, and the check repeats until the queue is idle or holds something to keep.
 * UpdateQueueCleanups starts the attempts that are due. Changes to the list are saved before the
 * player is told of them.
 */
#include "rooms/client/queue/cancellation_ledger.hpp"

#include <array>

#include "account/session/session_store.hpp"
#include "account/storage/account_file.hpp"
#include "account/wire/command_id.hpp"
#include "base/digest.hpp"
#include "base/lists.hpp"
#include "rooms/client/room_features.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"

namespace Vusk::Networking {
namespace {

constexpr int HttpConflict = 409;
/// After the first and the second failure; from the third on the player has to ask.
constexpr std::array RetrySeconds = {5.0, 10.0};
constexpr double AfterStartSeconds = 1;
constexpr double AfterCancelSeconds = 0.5;
constexpr double RecheckSeconds = 2;
constexpr const char* SessionClosed = "Сессия предыдущего поиска закрыта.";

std::string QueueSessionFingerprint(const std::string& token) {
  return Sha256Hex(token);
}

// Restoring takes the bearer from the stored session, and the fingerprint ties the cleanup to
// exactly that session. A new sign-in to the same account has another token and does not match.
bool BelongsTo(const QueueCleanup& cleanup, const AccountEnvelope& session, std::int64_t now) {
  return ValidCommandId(cleanup.originalTicket) && ValidCommandId(cleanup.ticket) && session.account &&
         session.account->id == cleanup.owner && session.expiresAt > now && ValidRoomToken(session.token) &&
         QueueSessionFingerprint(session.token) == cleanup.sessionFingerprint;
}

}  // namespace

// True when the reply holds a ticket that the current search cannot own, and its room, if it has
// one, is not the room the player is in. Without this check a late cleanup could cancel a newer
// search or leave a game in progress.
bool CancellationLedger::CanCleanupQueueRecovery(const Searcher& searcher, const MatchEnvelope& reply) const {
  if (!reply.matchmaking || !HoldsTicket(*reply.matchmaking) ||
      rooms.search.MayOwn(searcher, reply.matchmaking->ticket)) {
    return false;
  }
  // The code alone decides: the server may name the same seat by a new token each time that it is asked.
  return !reply.room || rooms.session.Code().empty() || reply.room->code != rooms.session.Code();
}

void CancellationLedger::CancelQueueRequest(const Searcher& searcher, const QueueKind& kind,
                                            const std::string& ticket) {
  if (!ValidCommandId(ticket) || searcher.owner.empty() || !ValidRoomToken(searcher.bearer)) {
    return;
  }
  // A session has one entry. A second cancellation replaces its ticket but keeps originalTicket,
  // so the first ticket is still cancelled before the rest is looked at.
  const EntryPtr* known = FindIf(queueCleanups, [&](const EntryPtr& entry) { return entry->Session() == searcher; });
  if (!known) {
    QueueCleanup cleanup{.originalTicket = ticket,
                         .owner = searcher.owner,
                         .sessionFingerprint = QueueSessionFingerprint(searcher.bearer),
                         .duelType = kind.duelType,
                         .ranked = kind.ranked};
    known = &queueCleanups.emplace_back(std::make_shared<Entry>(std::move(cleanup), searcher.bearer, host));
  }
  // A copy of the shared pointer, since the routine started below may remove the entry from the
  // list.
  const EntryPtr entry = *known;
  entry->ticket = ticket;
  entry->nextAttempt.Wake();
  SaveQueueCleanups();
  ShowStatus("Подтверждаем отмену поиска…");
  Start(ProcessQueueCleanup(entry));
}

void CancellationLedger::RestoreQueueCleanups() {
  if (IsIsolated(host) || !host.settings.Has(QueueCleanupKey)) {
    return;
  }
  const auto stored = FromJson<QueueCleanupLedger>(host.settings.Get(QueueCleanupKey));
  if (const auto session = AccountSessionStore(host).Load(); stored && session) {
    const auto ofSession = [&](const QueueCleanup& item) { return BelongsTo(item, *session, host.clock.UtcMillis()); };
    if (const QueueCleanup* cleanup = FindIf(stored->items, ofSession)) {
      queueCleanups = {std::make_shared<Entry>(*cleanup, session->token, host)};
      queueCleanups.back()->nextAttempt.Postpone(AfterStartSeconds);
    }
  }
  // Also discards stored cleanups that were not taken over, such as those of an expired session.
  SaveQueueCleanups();
}

void CancellationLedger::UpdateQueueCleanups() {
  // Iterates over a copy, because a started routine may erase its entry from the list.
  for (const EntryPtr& entry : std::vector(queueCleanups)) {
    if (entry->nextAttempt.Due()) {
      Start(ProcessQueueCleanup(entry));
    }
  }
}

void CancellationLedger::RetryQueueCleanups() {
  for (const EntryPtr& entry : queueCleanups) {
    // An entry with a request on its way is left to finish, and its result sets the next attempt.
    if (!entry->busy) {
      entry->failures = 0;
      entry->nextAttempt.Wake();
    }
  }
}

Routine CancellationLedger::ProcessQueueCleanup(EntryPtr entry) {
  if (entry->busy || host.Paused()) {
    co_return;
  }
  const BusyFlag::Hold busy = entry->busy.Raise();
  // Once the original ticket is acknowledged, later attempts go straight to ConfirmIdle.
  if (!entry->originalAcknowledged) {
    if (!co_await Cancel(entry, entry->originalTicket)) {
      // Cancel has already removed the entry or planned its next attempt.
      co_return;
    }
    entry->originalAcknowledged = true;
    SaveQueueCleanups();
  }
  if (!host.Paused()) {
    co_await ConfirmIdle(entry);
  }
}

// The order of the cases matters: a closed session ends the cleanup, an idle queue is believed
// only when no join is on its way, and a ticket or match of another mode is left alone. What
// remains is a ticket of the cancelled mode.
Routine CancellationLedger::ConfirmIdle(EntryPtr entry) {
  const Response response = co_await ExtrasRequest(QueuePath, std::nullopt, entry->bearer);
  const MatchEnvelope reply = Parse<MatchEnvelope>(response).value_or(MatchEnvelope{});
  const MatchState state = reply.matchmaking.value_or(MatchState{});
  const std::optional<RoomSnapshot> room = MatchedRoom(reply);
  if (response.Unauthorized()) {
    FinishQueueCleanup(entry, SessionClosed);
  } else if (state.status == QueueStatus::Idle && rooms.search.RequestInFlight()) {
    entry->nextAttempt.Postpone(RecheckSeconds);  // A join that is still on its way may yet make a ticket.
  } else if (state.status == QueueStatus::Idle) {
    FinishQueueCleanup(entry, "Поиск отменён. Можно начать новый.");
  } else if (!HoldsTicket(state)) {
    // Neither idle nor a ticket that could be cancelled, so the cancellation is unproven.
    FailQueueCleanup(*entry);
  } else if (KindOf(state.duelType, state.ranked) != entry->Kind()) {
    FinishQueueCleanup(entry, "В другом режиме уже открыт поиск или матч. Вернись в него, чтобы продолжить.");
  } else if (state.status == QueueStatus::Matched && (!room || !IsOfKind(*room, entry->Kind()))) {
    FinishQueueCleanup(entry, "В другом режиме уже открыт матч. Вернись в него, чтобы продолжить.");
  } else {
    co_await CancelLeftover(entry, reply);
  }
}

Routine CancellationLedger::CancelLeftover(EntryPtr entry, MatchEnvelope reply) {
  entry->ticket = reply.matchmaking.value().ticket;
  SaveQueueCleanups();
  if (!CanCleanupQueueRecovery(entry->Session(), reply)) {
    FinishQueueCleanup(entry, "Продолжаем открытую гонку.");
  } else if (co_await Cancel(entry, entry->ticket)) {
    // The entry stays after an acknowledgement. Half a second later ConfirmIdle asks again, and
    // only its answer ends the cleanup.
    entry->failures = 0;
    entry->nextAttempt.Postpone(AfterCancelSeconds);
  }
}

// True only for an acknowledged cancellation. Otherwise the entry has been dealt with here, and
// the caller just returns.
RoutineOf<bool> CancellationLedger::Cancel(EntryPtr entry, std::string ticket) {
  const Outcome outcome = co_await SendCleanupCancellation(entry, std::move(ticket));
  if (outcome == Outcome::Revoked) {
    FinishQueueCleanup(entry, SessionClosed);
  } else if (outcome == Outcome::Failed) {
    FailQueueCleanup(*entry);
  }
  co_return outcome == Outcome::Acknowledged;
}

RoutineOf<CancellationLedger::Outcome> CancellationLedger::SendCleanupCancellation(EntryPtr entry, std::string ticket) {
  const Response response =
      co_await ExtrasRequest("/api/matchmaking/cancel", ToJson(QueueCommand{ticket}), entry->bearer);
  if (response.Unauthorized()) {
    co_return Outcome::Revoked;
  }
  // The body is read whatever the status, since a conflict may carry the match that was made
  // before the cancellation arrived.
  const MatchEnvelope reply = FromJson<MatchEnvelope>(response.json).value_or(MatchEnvelope{});
  if (response.success && ConfirmedCancellation(reply)) {
    co_return Outcome::Acknowledged;
  }
  const std::optional<RoomSnapshot> room = MatchedRoom(reply);
  const bool alreadyMatched = response.code == HttpConflict && reply.matchmaking &&
                              reply.matchmaking->ticket == ticket && room && ValidRoomToken(reply.token);
  if (!alreadyMatched) {
    co_return Outcome::Failed;
  }
  // A match of another mode, or one the player is using, is kept, and the ticket counts as
  // settled.
  if (!IsOfKind(*room, entry->Kind()) || !CanCleanupQueueRecovery(entry->Session(), reply)) {
    co_return Outcome::Acknowledged;
  }
  // Leaving uses the token of the seat, not the account's bearer. A room that is already gone
  // counts as left.
  const Response left = co_await ExtrasRequest(RoomPath(room->code, "/leave"), "{}", reply.token);
  co_return left.success || RoomGone(left) ? Outcome::Acknowledged : Outcome::Failed;
}

void CancellationLedger::FinishQueueCleanup(const EntryPtr& entry, const std::string& message) {
  // Removed first, because ShowStatus also reports whether cleanups are still pending.
  std::erase(queueCleanups, entry);
  SaveQueueCleanups();
  ShowStatus(message);
}

void CancellationLedger::FailQueueCleanup(Entry& entry) {
  if (entry.failures < Count(RetrySeconds)) {
    // The first failure waits 5 seconds and the second 10. The third suspends the entry until
    // RetryQueueCleanups resets the count and wakes it.
    entry.nextAttempt.Postpone(RetrySeconds.at(entry.failures++));
    ShowStatus("Нет подтверждения отмены. Повторяем тот же запрос…");
  } else {
    entry.nextAttempt.Suspend();
    ShowStatus(
        "Отмена ещё не подтверждена. Восстанови соединение и нажми «Проверить отмену». Новая очередь пока "
        "заблокирована.");
  }
}

void CancellationLedger::SaveQueueCleanups() {
  if (IsIsolated(host)) {
    return;
  }
  QueueCleanupLedger stored;
  for (const EntryPtr& entry : queueCleanups) {
    // The cast copies just the QueueCleanup part of the entry into the stored ledger.
    stored.items.push_back(static_cast<const QueueCleanup&>(*entry));
  }
  if (Pending()) {
    host.settings.Set(QueueCleanupKey, ToJson(stored));
  } else {
    host.settings.Delete(QueueCleanupKey);
  }
  host.settings.Save();
}

void CancellationLedger::ShowStatus(const std::string& message) const {
  app.Matchmaking().OnMatchmakingStatus(message, Pending());
}

}  // namespace Vusk::Networking
