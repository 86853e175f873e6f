/*
 * Opens a server run for the daily level and returns the level that came with it. A cancellation
 * is queued before the request goes out, then the reply is checked, and only a playable board
 * turns the journal into the prepared one. That journal waits until it is taken or discarded, and
 * both empty the slot.
 */
#include "account/runs/daily_ticket.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/wire/board_signature.hpp"
#include "account/wire/served_board.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Networking {

void DailyTicket::RequestDaily(CompletionWith<Core::Level> complete) {
  if (!cloud.session.SignedIn() || cloud.Busy()) {
    return Tell(complete, std::nullopt, "Дождись синхронизации профиля.");
  }
  // Opening a run needs room in the queue for its cancellation.
  if (cloud.queue.Full()) {
    return Tell(complete, std::nullopt, "Сначала синхронизируй решения в очереди.");
  }
  cloud.Start(Deliver(FetchTicket(), std::move(complete)));
}

Answering<std::optional<Core::Level>> DailyTicket::FetchTicket() {
  using Result = Answer<std::optional<Core::Level>>;
  const SessionGuard guard(cloud);
  auto hold = cloud.authBusy.Raise();
  if (!co_await guard.WhenWorkerIdle()) {
    co_return std::nullopt;
  }
  // The request id is made here, before anything is sent, because the cancellation has to name the
  // run even if no reply arrives.
  RunJournal journal{.owner = cloud.session.Id(),
                     .start = {.requestId = cloud.host.random.NewId(), .kind = RunKind::Daily}};
  // Written ahead, so that a ticket that is never used is closed even if the game dies now.
  cloud.queue.QueueCancellation(journal);
  cloud.queue.PersistQueue();

  const std::string today = Core::ProgressStore::MoscowDate(cloud.host.clock.UtcMillis());
  // The date sent is the Moscow day by the local clock; the date kept in the journal is later
  // taken from the level in the reply.
  const auto response = co_await guard.Post("/api/runs", DailyBegin{.requestId = journal.Key(), .date = today});
  hold.Release();
  if (!response || cloud.session.EndIfUnauthorized(*response)) {
    co_return std::nullopt;  // The session that asked is gone, and its game has already left the board.
  }
  auto ticket = Parse<RunTicket>(*response);
  // Leaving here keeps the cancellation queued, which covers a run the server opened although its
  // reply cannot be used.
  if (!ticket || ticket->id.empty() || !ticket->level || !Core::ProgressStore::IsISODate(ticket->level->dailyDate)) {
    cloud.SetStatus(response->message);
    co_return Result{.message = response->message};
  }
  // Has to come before the validity check, which looks at the chips as they will be played.
  Core::ReadEmptyKindsAsPush(ticket->level->chips);
  if (!Core::PuzzleEngine::IsValid(*ticket->level)) {
    cloud.SetStatus(UnplayableBoardText);
    co_return Result{.message = UnplayableBoardText};  // The run stays queued for cancellation.
  }
  // The server's id, expiry and date and the board's signature are filled in only now, so a
  // prepared journal always describes a board that passed the checks.
  journal.id = ticket->id;
  journal.expiresAt = ticket->expiresAt;
  journal.signature = BoardSignature(*ticket->level);
  journal.start.date = ticket->level->dailyDate;
  prepared = std::move(journal);
  co_return Result{ticket->level};
}

// Taking the journal empties the slot, so a second call queues no second cancellation. The queue
// is persisted either way.
void DailyTicket::DiscardPreparedDaily() {
  if (const std::optional<RunJournal> journal = Take()) {
    cloud.queue.QueueCancellation(*journal);
  }
  cloud.queue.PersistQueue();
}

}  // namespace Vusk::Networking
