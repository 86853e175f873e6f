/*
 * Follows the level being played by appending its moves to a journal in cloud.queue. BeginRun adds
 * the journal and remembers its key, Record extends it, SubmitRun marks it finished so that it
 * stays for checking, and CancelRun swaps an unfinished one for a cancellation. This class holds
 * the key and no pointer, so a journal that has left the queue simply reads as no active run.
 * Beginning, submitting and cancelling also wake cloud.retryAt.
 */
#include "account/runs/verified_runs.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/wire/board_signature.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

// The week wins over the date, and both win over the level's group: a level given a week and a
// date counts as weekly.
const char* KindOf(const Core::Level& level, const std::string& date, const std::string& week) {
  if (!week.empty()) {
    return RunKind::Weekly;
  }
  if (!date.empty()) {
    return RunKind::Daily;
  }
  return level.groupId.empty() ? RunKind::Campaign : RunKind::Expedition;
}

}  // namespace

RunJournal* VerifiedRuns::Active() const {
  return cloud.queue.Find(activeKey);
}

RunJournal* VerifiedRuns::Unfinished() const {
  RunJournal* journal = Active();
  return journal != nullptr && !journal->finished ? journal : nullptr;
}

void VerifiedRuns::BeginRun(const Core::Level& level, const std::string& date, const std::string& week) {
  // The prepared run is taken whether or not it fits this level, so it cannot be picked up again
  // by a later one.
  const std::optional<RunJournal> prepared = cloud.daily.Take();
  AbandonIfUnfinished(std::exchange(activeKey, {}));
  cloud.retryAt.Wake();
  if (!cloud.session.SignedIn()) {
    return;
  }
  if (prepared) {
    // Queued before the check for a full queue, so that the early return still has the prepared
    // run closed. If the run turns out to match, the entry is withdrawn below.
    cloud.queue.QueueCancellation(*prepared);
  }
  if (cloud.queue.Full()) {
    cloud.queue.PersistQueue();
    cloud.SetStatus("Очередь облака заполнена. Подключись и синхронизируй результаты.");
    return;
  }
  RunJournal journal = NewJournal(level, date, week);
  // The prepared journal replaces the new one only for the same date and the same board. It then
  // keeps its own request id, which is why its cancellation must be dropped.
  if (prepared && prepared->start.date == date && prepared->signature == journal.signature) {
    journal = *prepared;
    cloud.queue.DropCancellation(journal.Key());
  }
  // The key is copied first, because the journal is moved away on the next line.
  activeKey = journal.Key();
  cloud.queue.Add(std::move(journal));
  cloud.queue.PersistQueue();
}

RunJournal VerifiedRuns::NewJournal(const Core::Level& level, const std::string& date, const std::string& week) const {
  return {.owner = cloud.session.Id(),
          .signature = BoardSignature(level),
          .start = {.requestId = cloud.host.random.NewId(),
                    .kind = KindOf(level, date, week),
                    .date = date,
                    .templateId = level.templateId,
                    .week = week,
                    .levelId = level.id,
                    .localIndex = level.localIndex}};
}

void VerifiedRuns::Record(std::string_view type, int chipId) {
  RunJournal* journal = Unfinished();
  if (journal == nullptr) {
    return;
  }
  // A hint on its way already takes a place. With MaxActions - 1 recorded actions and one such
  // hint the sum is MaxActions, so the next move cancels the run instead of leaving the hint
  // without room.
  if (CommittedLength(*journal) >= MaxActions) {
    CancelRun();
    cloud.SetStatus("Очень длинная попытка сохранится только как практика.");
  } else if (IsOneOf(type, {Core::ActionType::Move, Core::ActionType::Undo, Core::ActionType::Reset})) {
    journal->actions.push_back({.type = std::string(type), .chipId = chipId});
    cloud.queue.PersistQueue();
  }
}

int VerifiedRuns::CommittedLength(const RunJournal& journal) const {
  const bool hintOutstanding = !journal.pendingHintId.empty() || cloud.reward.Owes(journal);
  return Count(journal.actions) + (hintOutstanding ? 1 : 0);
}

void VerifiedRuns::SubmitRun() {
  if (RunJournal* journal = Unfinished()) {
    journal->finished = true;
    cloud.queue.PersistQueue();
    cloud.retryAt.Wake();
    cloud.SetStatus("Решение в очереди на проверку сервера");
  }
}

void VerifiedRuns::CancelRun() {
  AbandonIfUnfinished(std::exchange(activeKey, {}));
  cloud.queue.PersistQueue();
  cloud.retryAt.Wake();
}

void VerifiedRuns::Restore() {
  activeKey.clear();
  cloud.queue.ReadQueue(cloud.session.Id());
  // Keys returns a separate list, so journals can be removed from the queue inside the loop.
  for (const std::string& key : cloud.queue.Keys()) {
    AbandonIfUnfinished(key);
  }
  cloud.queue.PersistQueue();
}

void VerifiedRuns::AbandonIfUnfinished(const std::string& key) {
  const RunJournal* journal = cloud.queue.Find(key);
  // A finished journal stays to be verified, and one that cloud.reward binds stays as well,
  // although activeKey may no longer name it.
  if (journal != nullptr && !journal->finished && !cloud.reward.Binds(*journal)) {
    cloud.queue.Abandon(key);
  }
}

RoutineOf<RunOpening> VerifiedRuns::Open(const SessionGuard& guard, std::string key) {
  using enum RunOpening::Result;
  const auto response = co_await guard.Post("/api/runs", cloud.queue.Find(key)->start);
  // Looked up again because the queue may have changed during the wait, which would leave an
  // earlier pointer dangling.
  RunJournal* journal = cloud.queue.Find(key);
  if (!response || journal == nullptr) {
    co_return RunOpening{Gone};
  }
  const auto ticket = Parse<RunTicket>(*response);
  if (!ticket || ticket->id.empty() || !ticket->level) {
    co_return RunOpening{Failed, *response};
  }
  // Compared before anything is stored, so a ticket for a different board leaves the journal
  // without that ticket's id.
  if (BoardSignature(*ticket->level) != journal->signature) {
    co_return RunOpening{OtherBoard, *response};
  }
  journal->id = ticket->id;
  journal->expiresAt = ticket->expiresAt;
  co_return RunOpening{Opened, *response};
}

RoutineOf<std::optional<std::string>> VerifiedRuns::OpenActive(const SessionGuard& guard, std::string key) {
  const RunOpening opening = co_await Open(guard, key);
  // Checked before the result: even a run that was opened is of no use to the caller once the
  // player has moved on to another attempt.
  if (guard.Expired() || !IsActive(key)) {
    co_return AttemptChanged;
  }
  if (opening.result == RunOpening::Result::Opened) {
    co_return std::nullopt;
  }
  cloud.session.EndIfUnauthorized(opening.response);
  co_return opening.response.Explain("Поле отличается от серверного. Начни новую попытку.");
}

}  // namespace Vusk::Networking
