/*
 * Runs one rewarded video as a chain of callbacks: the server's attempt, the video, then a grant
 * if it was earned or a cancellation if not. The state of the run lives in `viewing`, whose
 * presence also means that a flow is in progress and input is locked. The close of the video and
 * the server's reply may come in either order, and the outcome is shown only when both are there.
 * Recovery of an older attempt runs outside this chain, without `viewing` and without the input
 * lock.
 */
#include "player/videos/video_flow.hpp"

#include "account/account_client.hpp"
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/screen_kit.hpp"
#include "base/text_or.hpp"
#include "platform/scene/canvas.hpp"
#include "player/videos/ads/vk_rewarded_client.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/paid_hints.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {

namespace Purpose = Networking::RewardedPurpose;

template <class... Arguments>
auto VideoFlow::WhileCurrent(void (VideoFlow::*handler)(Arguments...)) {
  // The generation is copied when the callback is made. One made in generation 4 does nothing once
  // the flow has ended, even if a new flow with generation 5 is running. Handlers may therefore
  // read `viewing` without testing it.
  return [this, handler, generation = rewardedUiGeneration](Arguments... arguments) {
    if (viewing && generation == rewardedUiGeneration && viewing->owner == app.Account().AccountId()) {
      (this->*handler)(arguments...);
    }
  };
}

void VideoFlow::Begin(const std::string& purpose) {
  // The viewing and the new generation must be in place before WhileCurrent makes the first
  // callback below, or that callback would carry the old number and be ignored.
  viewing = Viewing{.purpose = purpose, .owner = app.Account().AccountId(), .board = BoardMoment::Of(app)};
  ++rewardedUiGeneration;
  Client().Diagnostics().Begin(purpose);
  LockInput();
  sheets.CloseOverlay();
  Toast("Загружаем видео… Назад — отменить загрузку.");
  app.Account().BeginRewarded(purpose, WhileCurrent(&VideoFlow::OnAttempt));
}

void VideoFlow::Update() {
  // After a change of account the flow is dropped before loading is cancelled, so a close reported
  // by the cancellation finds no viewing to act on.
  if (viewing->owner != app.Account().AccountId()) {
    Abandon();
    Client().CancelLoading();
    app.Game().RenderCounters();
  } else if (host.BackPressed()) {
    // The back key covers two phases. If the attempt has not come yet, the flag makes OnAttempt
    // cancel it on arrival; if the video is already loading, CancelLoading stops it.
    viewing->cancelRequested = true;
    Client().CancelLoading();
  }
}

void VideoFlow::Abandon() {
  viewing.reset();
  ReleaseRewardedInput();
}

bool VideoFlow::CanRecover() const {
  return !app.Account().Busy() && !InProgress();
}

void VideoFlow::ClaimPendingReward() {
  if (CanRecover()) {
    app.Account().RetryPendingRewarded(std::bind_front(&VideoFlow::OnPendingGrant, this));
  }
}

void VideoFlow::CancelPendingAttempt() {
  if (!CanRecover()) {
    return;
  }
  app.Account().CancelRewarded(app.Account().PendingRewardedAttemptId(), [this](bool ok, const std::string& error) {
    app.Wallet().RefreshEconomyUi();
    app.Videos().RefreshHintChoice();
    if (!ok) {
      Toast(TextOr(error, "Не удалось отменить загрузку."));
    }
  });
}

void VideoFlow::OnAttempt(const std::optional<Networking::RewardedAttempt>& attempt, const std::string& error) {
  if (!attempt) {
    Client().Diagnostics().Write("server_attempt_failed");
    EndBeforeVideo(TextOr(error, "Не удалось подготовить видео."));
    return;
  }
  Client().Diagnostics().Write("server_attempt_ready", attempt->slotId);
  viewing->attemptId = attempt->id;
  if (viewing->cancelRequested) {
    // No video opens on this path, so `closed` would never be set. The reply therefore ends the
    // flow through EndBeforeVideo instead of the usual test for readiness.
    app.Account().CancelRewarded(attempt->id, WhileCurrent(&VideoFlow::OnCancelledBeforeVideo));
  } else {
    Client().Show(attempt->slotId, WhileCurrent(&VideoFlow::OnEarned), WhileCurrent(&VideoFlow::OnClosed));
  }
}

void VideoFlow::OnEarned() {
  // The flag is set before the server is asked, so a close that follows waits for the grant and
  // does not cancel the attempt. The id is passed as a copy, which stays valid even if a callback
  // resets `viewing` during the call.
  viewing->earned = true;
  app.Account().MarkAndCompleteRewarded(std::string(viewing->attemptId), WhileCurrent(&VideoFlow::OnGrant));
}

void VideoFlow::OnClosed(bool /*earned*/, const std::string& message) {
  viewing->closed = true;
  if (!viewing->earned) {
    // This message is kept for the outcome, and OnCancelled does not overwrite it with the
    // server's own.
    viewing->error = TextOr(message, Ads::ClosedEarlyMessage);
    app.Account().CancelRewarded(std::string(viewing->attemptId), WhileCurrent(&VideoFlow::OnCancelled));
  } else if (!viewing->replyReceived) {
    Toast("Подтверждаем награду…");
  }
  // This finishes the flow when the grant came before the close. If the cancellation above was
  // answered at once, the flow is already over and the call does nothing.
  FinishRewardedVideoIfReady();
}

void VideoFlow::OnGrant(const Result& result, const std::string& message) {
  viewing->result = result;
  viewing->error = message;
  viewing->replyReceived = true;
  Client().Diagnostics().Write(result ? "server_grant_ok" : "server_grant_failed", result ? result->coins : 0);
  FinishRewardedVideoIfReady();
}

void VideoFlow::OnCancelled(bool ok, const std::string& /*message*/) {
  viewing->replyReceived = true;
  Client().Diagnostics().Write(ok ? "server_cancel_ok" : "server_cancel_failed");
  FinishRewardedVideoIfReady();
}

void VideoFlow::OnCancelledBeforeVideo(bool /*ok*/, const std::string& message) {
  EndBeforeVideo(TextOr(message, Ads::CancelledMessage));
}

// The board of the earlier attempt is not known here, so a hint is tried on the board now open,
// and ApplyRewardedHint tells whether it fitted.
void VideoFlow::OnPendingGrant(const Result& result, const std::string& error) {
  app.Wallet().RefreshEconomyUi();
  app.Videos().RefreshHintChoice();
  if (!result) {
    Toast(TextOr(error, "Не удалось подтвердить награду. Повтори после подключения."));
  } else if (result->purpose == Purpose::Daily) {
    ShowCoins(result->coins, "50 монет за этот день подтверждены сервером.");
  } else if (!ApplyRewardedHint(*result)) {
    Toast("Награда прежней попытки подтверждена. Собственные подсказки сохранены.");
  }
}

void VideoFlow::EndBeforeVideo(const std::string& message) {
  Abandon();
  app.Wallet().RefreshEconomyUi();
  Toast(message);
}

void VideoFlow::FinishRewardedVideoIfReady() {
  if (viewing && viewing->closed && viewing->replyReceived) {
    // Abandon destroys the viewing, so a copy is taken first. It also has to run before the
    // outcome is shown, because sheets built while the flow is in progress would have their video
    // buttons off.
    const Viewing ended = *viewing;
    Abandon();
    ShowOutcome(ended);
  }
}

void VideoFlow::ShowOutcome(const Viewing& ended) {
  const bool daily = ended.purpose == Purpose::Daily;
  const bool sameBoard = ShowsOpenSoloBoard(app) && ended.board == BoardMoment::Of(app);
  // A granted hint is applied only on the run and position it was requested for. If the player is
  // elsewhere, the result is still present, and the last message below says that the hint belongs
  // to an earlier position.
  if (ended.result && sameBoard && ApplyRewardedHint(*ended.result)) {
    return;
  }
  app.Wallet().RefreshEconomyUi();
  if (ended.result && daily) {
    ShowCoins(ended.result->coins, "Дополнительные 50 монет. Следующее видео — после 00:00 МСК.");
    return;
  }
  if (daily) {
    app.Gift().OpenDailyRewards();
  } else if (sameBoard) {
    app.Videos().OpenHintChoice();
  }
  Toast(TextOr(ended.error, ended.result ? "Подсказка относится к прежнему положению поля."
                                         : "Награда ещё не подтверждена. Повтори запрос после подключения."));
}

void VideoFlow::ShowCoins(int coins, const std::string& detail) {
  app.Gift().ShowReceipt("Награда за видео", coins, 0, detail);
}

bool VideoFlow::ApplyRewardedHint(const Networking::RewardedResult& result) {
  // MarkAccountHint stands last so that it runs only when the purpose, the cloud mode and the
  // board have all passed.
  if (result.purpose != Purpose::Hint || !app.CloudPlay() || !ShowsOpenSoloBoard(app) ||
      !app.HintPayments().MarkAccountHint(result.chipId)) {
    return false;
  }
  sheets.CloseOverlay();
  app.Board().RenderBoard(false);
  app.Game().RenderCounters();
  Toast("Подсказка за видео. Нажми на выделенную фишку.");
  return true;
}

void VideoFlow::LockInput() {
  rewardedInputGroup = app.canvas->GetNode().GetOrAdd<CanvasGroup>();
  // The previous value is kept because input may already have been off; releasing then leaves it
  // off instead of turning it on.
  rewardedPreviousInput = std::exchange(rewardedInputGroup->interactable, false);
}

void VideoFlow::ReleaseRewardedInput() {
  // Taking the group out makes a second release harmless: abandoning a flow that has already ended
  // does not overwrite the input state set since.
  if (const Ref<CanvasGroup> group = std::exchange(rewardedInputGroup, nullptr)) {
    group->interactable = rewardedPreviousInput;
  }
}

Ads::VkRewardedClient& VideoFlow::Client() const {
  return app.Videos().Client();
}

}  // namespace Vusk::UI
