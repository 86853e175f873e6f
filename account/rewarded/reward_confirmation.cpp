/*
 * Turns a finished video into a confirmed reward. The view is first marked as earned and saved,
 * then the routine waits for other work to end, posts the attempt id and applies the result to the
 * journal, wallet and offers. The command is cleared after the journal has been saved, so a
 * failure on the way leaves something to retry. A retry by the player skips the long wait and
 * enters at the posting step.
 */
#include "account/rewarded/reward_confirmation.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "platform/host/waits.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* NotThisView = "Просмотр не относится к текущему профилю или запрос уже выполняется.";

}  // namespace

void RewardConfirmation::MarkAndCompleteRewarded(const std::string& attemptId,
                                                 CompletionWith<RewardedResult> complete) {
  auto& command = cloud.reward.command;
  if (!command || attemptId.empty() || attemptId != command->attemptId) {
    return Tell(complete, std::nullopt, NotThisView);
  }
  // A busy flag alone does not turn the view away, since it may belong to a cancellation. Together
  // with an earned command it means that a confirmation is running.
  if (cloud.rewardedCompletionQueued || (cloud.adsBusy && command->earned)) {
    return Tell(complete, std::nullopt, "Подтверждение просмотра уже выполняется.");
  }
  // Earned even if the write fails, so that the player can try again without watching again.
  command->earned = true;
  if (!command.Rewrite()) {
    return Tell(complete, std::nullopt,
                "Не удалось сохранить завершённый просмотр. Освободи место и повтори подтверждение.");
  }
  cloud.Start(Deliver(WaitAndCompleteRewarded(), std::move(complete)));
}

void RewardConfirmation::RetryPendingRewarded(CompletionWith<RewardedResult> complete) {
  if (!cloud.Available() || !cloud.reward.Earned()) {
    return Tell(complete, std::nullopt,
                "Нет завершённого просмотра для подтверждения. Незавершённый запрос можно отменить.");
  }
  if (!cloud.reward.command.Rewrite()) {
    return Tell(complete, std::nullopt, "Не удалось сохранить запрос подтверждения.");
  }
  cloud.Start(Deliver(CompleteRewardedRequest(), std::move(complete)));
}

// Leaves out rewardedCompletionQueued, which the waiting routine itself holds: testing it here
// would make the wait run out each time.
bool RewardConfirmation::OthersIdle() const {
  return cloud.session.Ready() && !cloud.authBusy && !cloud.economyBusy && !cloud.importBusy && !cloud.workerBusy &&
         !cloud.adsBusy && !cloud.questsBusy;
}

Answering<RewardConfirmation::Reward> RewardConfirmation::WaitAndCompleteRewarded() {
  const SessionGuard guard(cloud);
  const auto hold = cloud.rewardedCompletionQueued.Raise();
  // The wait also ends when the session expires, so the expiry is tested before the timeout.
  const bool inTime = co_await Until([&] { return guard.Expired() || OthersIdle(); }, RewardedCompletionWaitSeconds);
  if (guard.Expired()) {
    co_return std::nullopt;
  }
  if (!inTime) {
    co_return Answer<Reward>{
        .message =
            "Просмотр сохранён. Синхронизация ещё не завершилась; повтори подтверждение награды после подключения."};
  }
  // A cancellation that was already in flight when the video paid out has ended the command.
  if (!cloud.reward.Earned()) {
    co_return Answer<Reward>{.message = NotThisView};
  }
  co_return co_await CompleteRewardedRequest();
}

Answering<RewardConfirmation::Reward> RewardConfirmation::CompleteRewardedRequest() {
  const SessionGuard guard(cloud);
  // A copy, because the stored command may end during the waits and the result is checked against
  // the one that was sent.
  const RewardedCommand command = *cloud.reward.command;
  auto hold = cloud.adsBusy.Raise();
  co_await guard.WhenBackgroundIdle();
  const auto response = co_await guard.Post("/api/ads/complete", RewardedCompletion{command.attemptId});
  hold.Release();
  if (!response) {
    co_return std::nullopt;
  }
  const auto result = Parse<RewardedResult>(*response);
  co_return result&& ValidRewardedResult(*result, command) ? Accept(*result) : Fail(*response);
}

// The hint is saved in the journal before the command is cleared. If saving fails, the command
// remains, and a repeated confirmation ends up here again without inserting the hint twice.
Answer<RewardConfirmation::Reward> RewardConfirmation::Accept(RewardedResult result) {
  const RewardedCommand command = *cloud.reward.command;
  RunJournal* journal = cloud.reward.BoundJournal();
  // Decided before the insertion below, which changes the journal whose position is being
  // compared.
  const bool hintApplies = journal != nullptr && cloud.runs.IsActive(journal->Key()) && !journal->finished &&
                           RewardedPositionMatches(*journal, command);
  if (journal != nullptr) {
    if (!HoldsRewardedHint(*journal, command)) {
      // The hint goes where it was asked for, not at the end. Asked for after four actions and
      // confirmed after six, it is inserted at index 4.
      journal->InsertHint(command.requestId, command.actions.size());
    }
    if (!cloud.queue.PersistQueue()) {
      return {.message = "Награда подтверждена. Не удалось сохранить квитанцию; повтори подтверждение."};
    }
  }
  cloud.wallet.AcceptEconomy(result.economy);
  cloud.ads.AcceptRewardedAds(result.ads);
  if (!cloud.reward.ClearRewardedCommand()) {
    return {.message = "Награда подтверждена. Повтори безопасный запрос, чтобы сохранить квитанцию."};
  }
  // The player has moved on, so the reward stands but the result names no chip to show.
  if (command.ForHint() && !hintApplies) {
    result.chipId = -1;
  }
  cloud.SetStatus(command.ForHint() ? "Рекламная подсказка подтверждена сервером." : "Получено 50 монет за просмотр.");
  return {std::move(result)};
}

// Both balances and offers become stale, as the server may have granted the reward although its
// answer was unusable.
Answer<RewardConfirmation::Reward> RewardConfirmation::Fail(const Response& response) {
  cloud.ads.MarkStale();
  cloud.wallet.MarkStale();
  if (response.Refused()) {
    cloud.reward.ClearRewardedCommand();
  }
  cloud.session.EndIfUnauthorized(response, "Сессия истекла. Войди снова и повтори подтверждение просмотра.");
  // Read after a refusal may have cleared the command, so a retry is suggested just while there is
  // one to repeat.
  const char* advice = cloud.reward.command ? " Повтор подтверждения безопасен." : "";
  return {.message = response.Explain("Не удалось прочитать награду.") + advice};
}

}  // namespace Vusk::Networking
