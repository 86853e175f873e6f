/*
 * Gets a hint for the active run from the server and records it in that run's journal. The
 * request's id and actions are stored in the journal before sending and are cleared on acceptance
 * or a permanent refusal, so after another failure the next call repeats the same request. Every
 * wait may see the active run change, so the run's key is checked again and the journal looked up
 * again afterwards.
 */
#include "account/runs/cloud_hints.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/wallet/wallet_rules.hpp"
#include "platform/services/url.hpp"

namespace Vusk::Networking {
namespace {

constexpr int NoChip = -1;

Answer<int> NoHint(std::string reason) {
  return {NoChip, std::move(reason)};
}

/// Nothing unless the reply answers this request and carries a wallet.
std::optional<HintResponse> ParseHint(const Response& response, const std::string& requestId) {
  auto hint = Parse<HintResponse>(response);
  return hint && hint->requestId == requestId && ValidEconomySnapshot(hint->economy) ? hint : std::nullopt;
}

void ClearPendingHint(RunJournal& journal) {
  journal.pendingHintId.clear();
  journal.pendingHintActions.clear();
}

}  // namespace

void CloudHints::RequestHint(HintCompletion complete) {
  if (const char* obstacle = Obstacle()) {
    return Tell(complete, NoChip, obstacle);
  }
  cloud.Start(Deliver(FetchHint(cloud.runs.ActiveKey()), std::move(complete)));
}

const char* CloudHints::Obstacle() const {
  const RunJournal* journal = cloud.runs.Active();
  // A request already pending may be repeated with a stale wallet or no hints left, since the
  // server may have charged for it before its answer was lost.
  const bool repeating = journal != nullptr && !journal->pendingHintId.empty();
  if (!cloud.Available() || cloud.reward.command || (!cloud.wallet.Fresh() && !repeating)) {
    return "Для облачной подсказки подключи и синхронизируй профиль.";
  }
  if (journal == nullptr || journal->finished) {
    return "Попытка не подключена к облаку. Начни уровень заново при подключении.";
  }
  // The wallet is read only when nothing is pending, and in that case the first check has already
  // required it to be fresh.
  return repeating || cloud.wallet.Economy()->wallet.hints > 0 ? nullptr
                                                               : "Подсказки закончились. Забери ежедневную награду.";
}

Answering<int> CloudHints::FetchHint(std::string key) {
  const SessionGuard guard(cloud);
  auto hold = cloud.economyBusy.Raise();
  if (!co_await guard.WhenBackgroundIdle() || !cloud.runs.IsActive(key)) {
    co_return NoHint(VerifiedRuns::AttemptChanged);
  }
  // The hint's address contains the run's server id, so a run without one has to be opened first.
  if (cloud.runs.Active()->id.empty()) {
    if (const auto obstacle = co_await cloud.runs.OpenActive(guard, key)) {
      co_return NoHint(*obstacle);
    }
    cloud.queue.PersistQueue();
  }
  RunJournal* journal = cloud.runs.Active();
  // An id left by an earlier try is kept together with its actions, even if the player has moved
  // since. Only a new request gets a new id, and it is persisted before sending so that a restart
  // can repeat it.
  if (journal->pendingHintId.empty()) {
    if (!journal->HasRoomForHint()) {
      co_return NoHint("Очень длинная попытка. Начни заново для облачной подсказки.");
    }
    journal->pendingHintId = cloud.host.random.NewId();
    journal->pendingHintActions = journal->actions;
    cloud.queue.PersistQueue();
  }

  // Holds what is sent apart from the journal pointer, which may no longer be valid once the wait
  // is over.
  const HintRequest request{journal->pendingHintId, journal->pendingHintActions};
  const auto response = co_await guard.Post("/api/runs/" + EscapeUrl(journal->id) + "/hint", request);
  hold.Release();
  if (!response) {
    co_return NoHint(VerifiedRuns::AttemptChanged);
  }
  const auto hint = ParseHint(*response, request.requestId);
  // The hint belongs to a run that is no longer active, so no journal is touched; the wallet in
  // the reply still counts.
  if (!cloud.runs.IsActive(key)) {
    AcceptLateWallet(hint);
    co_return NoHint(VerifiedRuns::AttemptChanged);
  }
  journal = cloud.runs.Active();
  co_return hint && hint->chipId >= 0 ? Accept(*journal, *hint) : Fail(*journal, *response);
}

Answer<int> CloudHints::Accept(RunJournal& journal, const HintResponse& hint) {
  // Must be read before the pending request is cleared, and the lengths compared before the hint
  // is inserted. Example: asked after 5 actions, 2 more made while waiting. The hint goes in at
  // index 5, and as 7 differs from 5 the chip is not shown.
  const std::size_t askedAt = journal.pendingHintActions.size();
  const bool samePosition = journal.actions.size() == askedAt;
  journal.InsertHint(hint.requestId, askedAt);
  ClearPendingHint(journal);
  cloud.queue.PersistQueue();
  cloud.wallet.AcceptEconomy(hint.economy);
  cloud.SetStatus("Подсказка подтверждена сервером");
  return samePosition ? Answer<int>{hint.chipId}
                      : NoHint("Получена подсказка для предыдущей позиции. Запроси следующий ход для текущей.");
}

Answer<int> CloudHints::Fail(RunJournal& journal, const Response& response) {
  // After a permanent refusal a repeat is pointless, so the next call starts with a new id.
  // Otherwise the pending request stays for a repeat.
  if (Permanent(response.code)) {
    ClearPendingHint(journal);
    cloud.queue.PersistQueue();
  }
  // Whether the hint was charged is unknown here, so the balance in hand is no longer relied on.
  cloud.wallet.MarkStale();
  const std::string message = response.Explain("Не удалось прочитать подсказку. Повтори запрос без двойного расхода.");
  if (!cloud.session.EndIfUnauthorized(response)) {
    cloud.SetStatus(message);
  }
  return NoHint(message);
}

void CloudHints::AcceptLateWallet(const std::optional<HintResponse>& hint) {
  if (hint) {
    cloud.wallet.AcceptEconomy(hint->economy);
    cloud.SetStatus("Кошелёк обновлён после предыдущей попытки");
  } else {
    cloud.wallet.MarkStale();
    cloud.SetStatus("Синхронизируй кошелёк после восстановления связи.");
  }
}

}  // namespace Vusk::Networking
