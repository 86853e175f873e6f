/*
 * Sends the queued work to the server in one pass: cancellations first, then each run is opened if
 * needed and submitted if finished. Every step says whether the pass may go on. A refusal by the
 * server settles an entry and the pass continues, while a lost connection, an unreadable reply or
 * an ended session stops it and leaves the entry for a later pass. Passes are started by upkeep
 * and kept apart by the busy flag and the retry timer.
 */
#include "account/runs/queue_worker.hpp"

#include <fmt/format.h>

#include "account/cloud.hpp"
#include "account/wire/progression.hpp"
#include "base/counted.hpp"
#include "base/scope_exit.hpp"
#include "platform/services/url.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* SignInAgain = "Войди снова, чтобы синхронизировать результаты.";

}  // namespace

void QueueWorker::Upkeep() {
  if (cloud.Available() && !cloud.workerBusy && !cloud.queue.Empty() && cloud.retryAt.Due()) {
    cloud.Start(ProcessQueue());
  }
}

Routine QueueWorker::ProcessQueue() {
  const SessionGuard guard(cloud);
  const auto hold = cloud.workerBusy.Raise();
  // The timer is stopped for the length of the pass and resumed on every way out, early returns
  // included.
  cloud.retryAt.Suspend();
  const ScopeExit resume([this] { cloud.retryAt.ResumeIn(RetrySeconds); });
  // Iterates over a copy, because sending an entry removes it from the queue's own list.
  for (const RunCancellation& entry : std::vector(cloud.queue.Abandons())) {
    if (co_await SendAbandon(guard, entry) == Next::EndPass) {
      co_return;
    }
  }
  for (const std::string& key : cloud.queue.Keys()) {
    // Opening comes first, as the submission needs the run's server id in its address.
    if (co_await OpenRun(guard, key) == Next::EndPass || co_await SubmitJournal(guard, key) == Next::EndPass) {
      co_return;
    }
  }
}

RoutineOf<QueueWorker::Next> QueueWorker::SendAbandon(const SessionGuard& guard, RunCancellation entry) {
  const auto response = co_await guard.Post("/api/runs/abandon", entry);
  if (!response || cloud.session.EndIfUnauthorized(*response, SignInAgain)) {
    co_return Next::EndPass;
  }
  // A refused cancellation counts as settled, since sending it again would bring the same answer.
  // Any other failure keeps it queued.
  if (!response->success && !response->Refused()) {
    cloud.SetStatus("Нет связи · синхронизация продолжится после подключения");
    co_return Next::EndPass;
  }
  cloud.queue.DropCancellation(entry.requestId);
  cloud.queue.PersistQueue();
  co_return Next::GoOn;
}

// The key is taken by value, so it lives as long as the coroutine does, across its waits.
RoutineOf<QueueWorker::Next> QueueWorker::OpenRun(const SessionGuard& guard, std::string key) {
  if (const RunJournal* journal = Sendable(key); journal == nullptr || !journal->id.empty()) {
    co_return Next::GoOn;
  }
  const RunOpening opening = co_await cloud.runs.Open(guard, key);
  switch (opening.result) {
    case RunOpening::Result::Opened:
      cloud.queue.PersistQueue();
      break;
    case RunOpening::Result::OtherBoard:
      Reject(key, "Поле отличается от серверного. Эта попытка сохранена как локальная практика.");
      break;
    case RunOpening::Result::Failed:
      co_return Fail(key, opening.response, "Нет связи · решения сохраняются в очереди на этом устройстве");
    case RunOpening::Result::Gone:
      break;
  }
  // The session may have ended while the run was being opened, whatever the result was.
  co_return guard.Expired() ? Next::EndPass : Next::GoOn;
}

RoutineOf<QueueWorker::Next> QueueWorker::SubmitJournal(const SessionGuard& guard, std::string key) {
  // Looked up again by key, because the queue may have changed during the opening. An unfinished
  // run may be opened in advance but is not submitted.
  const RunJournal* journal = Sendable(key);
  if (journal == nullptr || !journal->finished) {
    co_return Next::GoOn;
  }
  const auto response =
      co_await guard.Post("/api/runs/" + EscapeUrl(journal->id) + "/submit", Submit{journal->actions});
  if (!response) {
    co_return Next::EndPass;
  }
  const auto reply = Parse<ReplayResult>(*response);
  // A reply without verified progress is treated as a failure even when it reports success, so the
  // journal stays queued instead of being lost.
  if (!reply || !reply->progression || !CarriesVerifiedProgress(response->json)) {
    co_return Fail(key, *response, "Нет связи · решение отправится при восстановлении соединения");
  }
  Accept(key, *reply);
  co_return Next::GoOn;
}

// An unfinished run is sent only while it is the active one. A run bound to a pending reward is
// held back, finished or not, until that reward lets go of it.
const RunJournal* QueueWorker::Sendable(const std::string& key) const {
  const RunJournal* journal = cloud.queue.Find(key);
  const bool wanted = journal != nullptr && (journal->finished || cloud.runs.IsActive(key));
  return wanted && !cloud.reward.Binds(*journal) ? journal : nullptr;
}

QueueWorker::Next QueueWorker::Fail(const std::string& key, const Response& response, const char* offlineStatus) {
  // Only a refusal gives up the run. Otherwise it stays queued; a successful but unreadable reply
  // gets its own status, because the connection is not the problem there.
  if (response.Refused()) {
    Reject(key, response.message);
    return Next::GoOn;
  }
  if (!cloud.session.EndIfUnauthorized(response, SignInAgain)) {
    cloud.SetStatus(response.success ? "Не удалось прочитать подтверждение. Повторим отправку." : offlineStatus);
  }
  return Next::EndPass;
}

void QueueWorker::Reject(const std::string& key, const std::string& message) {
  cloud.queue.Abandon(key);
  cloud.queue.PersistQueue();
  cloud.SetStatus(message.empty() ? "Сервер не подтвердил попытку. Локальная практика сохранена." : message);
}

void QueueWorker::Accept(const std::string& key, const ReplayResult& reply) {
  // The caller has already checked that the reply carries a progression, which is dereferenced
  // below; the wallet is optional and replaced only when sent.
  cloud.queue.Remove(key);
  cloud.queue.PersistQueue();
  if (reply.economy) {
    cloud.wallet.AcceptEconomy(reply.economy);
  }
  const int coins = reply.result.coinReward.coins;
  cloud.profile.AcceptProgression(*reply.progression, coins > 0 ? "Первое прохождение: +" + Counted(coins, Nouns::Coins)
                                                                : "Результат подтверждён сервером");
  if (coins > 0) {
    cloud.client.CampaignRewardReceived(coins);
  }
}

}  // namespace Vusk::Networking
