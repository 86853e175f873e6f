/*
 * Obtains a rewarded attempt from the server and cancels one that has not been earned. Beginning
 * passes a chain of obstacles, where the first one found ends the request: account, offer, run,
 * saved command, issued attempt. The command in cloud.reward is the shared state; it is saved
 * before the server is asked and again once the attempt id is known, so both beginning and
 * cancelling can resume it. Each wait may outlast the session or the player's position, so these
 * are checked again afterwards.
 */
#include "account/rewarded/reward_attempts.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

/// The obstacle that gets no answer: whoever asked is no longer signed in.
constexpr const char* SessionGone = "";

}  // namespace

void RewardAttempts::BeginRewarded(const std::string& purpose, CompletionWith<RewardedAttempt> complete) {
  Obstacle obstacle = AccountObstacle(purpose);
  if (!obstacle) {
    obstacle = OfferObstacle(purpose);
  }
  if (obstacle) {
    return Tell(complete, std::nullopt, *obstacle);
  }
  // The run key is taken now, so that a change of run during the waits can be noticed later.
  cloud.Start(Deliver(BeginRewardedRequest(purpose, cloud.runs.ActiveKey()), std::move(complete)));
}

RewardAttempts::Obstacle RewardAttempts::AccountObstacle(const std::string& purpose) const {
  if (!IsOneOf(purpose, {RewardedPurpose::Hint, RewardedPurpose::Daily})) {
    return "Неизвестная рекламная награда.";
  }
  if (!cloud.Available() || !cloud.profile.Fresh() || !cloud.wallet.Fresh() || cloud.walletCommands.Pending() ||
      cloud.quests.ClaimPending() || cloud.questsBusy) {
    return "Подключи профиль и заверши синхронизацию ресурсов.";
  }
  // An earned command must be confirmed first, since a new request would have to replace it and
  // lose the reward.
  if (cloud.reward.Earned()) {
    return "Сначала подтверди сохранённую награду за просмотр.";
  }
  const auto& command = cloud.reward.command;
  const RunJournal* active = cloud.runs.Active();
  const bool sameRun = active != nullptr && cloud.reward.Binds(*active);
  // A pending command can be resumed for the same purpose and, if it is a hint, on the run it is
  // bound to. With a daily command pending, asking for a hint is turned away until the daily one
  // is cancelled.
  if (command && (command->purpose != purpose || (command->ForHint() && !sameRun))) {
    return "Сначала отмени предыдущий запрос рекламы.";
  }
  return std::nullopt;
}

RewardAttempts::Obstacle RewardAttempts::OfferObstacle(const std::string& purpose) const {
  if (purpose == RewardedPurpose::Hint && !RewardedHintRunAllowed(cloud.runs.ActiveKey())) {
    return "Рекламная подсказка доступна в подключённой одиночной попытке. Начни уровень заново при подключении.";
  }
  // Must precede the checks below, which read through Ads() without testing it.
  if (!cloud.ads.Fresh()) {
    return "Сначала проверь доступность рекламы при подключении.";
  }
  if (!cloud.ads.Ads()->enabled) {
    return "Реклама пока недоступна.";
  }
  if (purpose == RewardedPurpose::Daily && !cloud.ads.Ads()->dailyClaimable) {
    return "Рекламные 50 монет сегодня уже получены. Следующая награда — после 00:00 МСК.";
  }
  return std::nullopt;
}

// A hint needs an active, unfinished run with no other hint pending. The journal is read after
// IsActive has accepted the key, and that order has to stay.
bool RewardAttempts::RewardedHintRunAllowed(const std::string& runKey) const {
  const RunJournal* journal = cloud.runs.Active();
  return cloud.runs.IsActive(runKey) && !journal->finished && journal->pendingHintId.empty() &&
         ValidHintPrefix(journal->actions) && cloud.owner.soloBoardShown();
}

Answering<std::optional<RewardedAttempt>> RewardAttempts::BeginRewardedRequest(std::string purpose,
                                                                               std::string runKey) {
  using Result = Answer<std::optional<RewardedAttempt>>;
  const SessionGuard guard(cloud);
  // Held to the end of the routine, through the run, the write and the attempt.
  const auto hold = cloud.adsBusy.Raise();
  if (!co_await guard.WhenBackgroundIdle()) {
    co_return std::nullopt;
  }
  Obstacle obstacle;
  // Comes before the command is written, because a hint command copies the run id, which is empty
  // until the run has been opened.
  if (purpose == RewardedPurpose::Hint) {
    obstacle = co_await PrepareRun(guard, runKey);
  }
  // A command left from an earlier try is reused with its request id. If it already has an attempt
  // id too, the server is not asked again.
  if (!obstacle && !cloud.reward.command && !WriteNewCommand(purpose)) {
    obstacle = "Не удалось сохранить запрос рекламы. Освободи место и повтори.";
  }
  if (!obstacle && cloud.reward.command->attemptId.empty()) {
    obstacle = co_await ObtainAttempt(guard);
  }
  if (obstacle) {
    co_return *obstacle == SessionGone ? std::nullopt : std::optional(Result{.message = *obstacle});
  }
  // The waits may have outlasted the attempt or the position, so even a stored attempt is tested
  // before it is handed out.
  const std::optional<RewardedAttempt> attempt = CurrentAttempt(runKey);
  co_return Result{attempt, attempt ? "" : "Рекламная попытка устарела. Отмени её и запроси новую."};
}

// Opens the run on the server if it has no id yet and saves the queue, so that the id is kept
// before a command refers to it.
RoutineOf<RewardAttempts::Obstacle> RewardAttempts::PrepareRun(const SessionGuard& guard, std::string runKey) {
  if (RewardedHintRunAllowed(runKey) && cloud.runs.Active()->id.empty()) {
    if (Obstacle obstacle = co_await cloud.runs.OpenActive(guard, runKey)) {
      // When the session has expired, a changed run is just a consequence, so the caller gets no
      // answer instead of a misleading message.
      co_return guard.Expired() && obstacle == VerifiedRuns::AttemptChanged ? SessionGone : obstacle;
    }
    if (!cloud.queue.PersistQueue()) {
      co_return "Не удалось сохранить попытку. Освободи место и повтори.";
    }
  }
  // Asked after the run is open, since the player may have gone on playing meanwhile.
  if (!RewardedHintRunAllowed(runKey)) {
    co_return VerifiedRuns::AttemptChanged;
  }
  // The moment of expiry already counts as expired: with expiresAt at 1000, a time of 999 passes
  // and 1000 does not.
  if (cloud.ads.RewardedNow() >= cloud.runs.Active()->expiresAt) {
    co_return "Облачная попытка истекла. Начни уровень заново.";
  }
  co_return std::nullopt;
}

// For a hint this also freezes the position: the run id, the signature and the actions so far.
// Later checks compare the run with this copy.
bool RewardAttempts::WriteNewCommand(const std::string& purpose) {
  RewardedCommand command{.owner = cloud.session.Id(), .requestId = cloud.host.random.NewId(), .purpose = purpose};
  if (command.ForHint()) {
    const RunJournal& journal = *cloud.runs.Active();
    command.runId = journal.id;
    command.signature = journal.signature;
    command.actions = journal.actions;
  }
  return cloud.reward.command.Put(std::move(command));
}

RoutineOf<RewardAttempts::Obstacle> RewardAttempts::ObtainAttempt(const SessionGuard& guard) {
  const auto response = co_await AskForAttempt(guard);
  if (!response) {
    co_return SessionGone;
  }
  const auto reply = Parse<RewardedEnvelope>(*response);
  if (reply && ValidRewardedAttempt(reply->attempt, *cloud.reward.command) && ValidRewardedAds(reply->ads)) {
    cloud.ads.AcceptRewardedAds(reply->ads);
    // The attempt is handed out after it has been saved. If the write fails, the player hears of
    // it before watching, not after.
    co_return WriteAttempt(*reply->attempt)
        ? Obstacle()
        : "Не удалось сохранить рекламную попытку. Повтори запрос перед просмотром.";
  }
  // An answer that fails the checks says nothing reliable about the offer. The command is dropped
  // on a refusal; otherwise it stays, and the next try repeats the same request.
  cloud.ads.MarkStale();
  if (response->Refused()) {
    cloud.reward.ClearRewardedCommand();
  }
  cloud.session.EndIfUnauthorized(*response);
  co_return response->Explain("Не удалось прочитать запрос рекламы. Повтор безопасен.");
}

// Built from the stored command, so a resumed attempt and a newly issued one go through the same
// checks. A hint asked for after four actions is void once a fifth has been played.
std::optional<RewardedAttempt> RewardAttempts::CurrentAttempt(const std::string& runKey) const {
  const RewardedCommand& command = *cloud.reward.command;
  const bool samePosition =
      !command.ForHint() || (cloud.runs.IsActive(runKey) && cloud.runs.Active()->actions == command.actions);
  if (!samePosition || cloud.ads.RewardedNow() >= command.expiresAt) {
    return std::nullopt;
  }
  return RewardedAttempt{command.attemptId, command.requestId, command.purpose, RewardedSlotOf(command.purpose),
                         command.expiresAt};
}

// An empty attemptId cancels whichever command is pending, while any other must equal the stored
// id.
void RewardAttempts::CancelRewarded(const std::string& attemptId, Completion complete) {
  const auto& command = cloud.reward.command;
  if (!cloud.Available() || !command || (!attemptId.empty() && attemptId != command->attemptId)) {
    return Tell(complete, false, "Нет рекламного запроса для отмены или запрос ещё выполняется.");
  }
  if (command->earned) {
    return Tell(complete, false, "Просмотр завершён. Повтори подтверждение награды.");
  }
  cloud.Start(Deliver(CancelRewardedRequest(), std::move(complete)));
}

Answering<bool> RewardAttempts::CancelRewardedRequest() {
  const SessionGuard guard(cloud);
  auto hold = cloud.adsBusy.Raise();
  if (!co_await guard.WhenWorkerIdle()) {
    co_return std::nullopt;
  }
  // The server may have issued an attempt whose reply was lost: asking again is the only way to learn its id.
  if (cloud.reward.command->attemptId.empty()) {
    const auto response = co_await AskForAttempt(guard);
    if (!response) {
      co_return std::nullopt;
    }
    if (auto verdict = RecoverAttempt(*response)) {
      co_return verdict;
    }
  }
  const auto response = co_await guard.Post("/api/ads/cancel", RewardedCompletion{cloud.reward.command->attemptId});
  hold.Release();
  co_return response ? std::optional(FinishCancellation(*response)) : std::nullopt;
}

// An empty result sends the caller on to cancel the recovered attempt. A refusal leaves no attempt
// to cancel, so removing the command completes the cancellation; if the removal fails, the verdict
// is false.
std::optional<Verdict> RewardAttempts::RecoverAttempt(const Response& response) {
  const auto reply = Parse<RewardedEnvelope>(response);
  if (reply && ValidRewardedAttempt(reply->attempt, *cloud.reward.command)) {
    return WriteAttempt(*reply->attempt) ? std::nullopt
                                         : std::optional(Verdict{false, "Не удалось сохранить отменяемый запрос."});
  }
  if (response.Refused() && cloud.reward.ClearRewardedCommand()) {
    return Verdict{true};
  }
  cloud.session.EndIfUnauthorized(response);
  return Verdict{false, response.Explain("Не удалось восстановить запрос рекламы.")};
}

Verdict RewardAttempts::FinishCancellation(const Response& response) {
  // A refusal is as final as a success here. After any other failure the attempt may still stand
  // on the server, so the command is kept for another try.
  if (!response.success && !response.Refused()) {
    cloud.session.EndIfUnauthorized(response);
    return {false, response.message};
  }
  cloud.ads.AcceptRewardedAds(Parse<RewardedEnvelope>(response).value_or(RewardedEnvelope{}).ads);
  // While the command cannot be removed the cancellation counts as failed, even though the server
  // has answered.
  const bool cleared = cloud.reward.ClearRewardedCommand();
  cloud.client.Changed();
  return {cleared, cleared ? "" : "Не удалось сохранить отмену. Повтор безопасен."};
}

// Repeats the saved request unchanged, so beginning and cancelling both ask about the same request
// id.
RoutineOf<std::optional<Response>> RewardAttempts::AskForAttempt(const SessionGuard& guard) const {
  const RewardedCommand& command = *cloud.reward.command;
  return guard.Post("/api/ads/attempt",
                    RewardedBegin{command.requestId, command.purpose, command.runId, command.actions});
}

// Changes a copy and stores it whole, so the id and its expiry go in together.
bool RewardAttempts::WriteAttempt(const RewardedAttempt& attempt) {
  RewardedCommand issued = *cloud.reward.command;
  issued.attemptId = attempt.id;
  issued.expiresAt = attempt.expiresAt;
  return cloud.reward.command.Put(std::move(issued));
}

}  // namespace Vusk::Networking
