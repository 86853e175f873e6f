/*
 * Builds the sheet and panels that offer a rewarded video, and starts the video when its button is
 * pressed. The gate decides whether a button is active and what is written under it, while the
 * flow carries an attempt from start to reward. The update step serves a running flow first, and
 * otherwise keeps the open sheets in line with the account and the server's advert status.
 * InitializeRewardedVideos must come before anything that calls Client, which dereferences the
 * pointer set there.
 */
#include "player/videos/rewarded_videos.hpp"

#include "account/account_client.hpp"
#include "app/game_version.hpp"
#include "app/play/solo_hints.hpp"
#include "app/screen_kit.hpp"
#include "player/videos/ads/placeholder_adverts.hpp"
#include "player/videos/ads/vk_rewarded_client.hpp"
#include "player/wallet/economy_art.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {
namespace {

namespace Purpose = Networking::RewardedPurpose;

constexpr const char* HintChoiceKind = "hint-confirm";

}  // namespace

void RewardedVideos::InitializeRewardedVideos() {
  // The host owns the client and this class keeps only a plain pointer, so a client that is
  // already registered is reused instead of adding a second one.
  rewardedClient = host.Find<Ads::VkRewardedClient>();
  if (rewardedClient == nullptr) {
    rewardedClient =
        &host.Add<Ads::VkRewardedClient>(std::make_unique<Ads::PlaceholderAdverts>(host, ui), GameVersion());
  }
}

void RewardedVideos::UpdateRewardedVideos() {
  // A running flow takes the whole step, so no sheet is rebuilt and no status is requested until
  // it ends.
  if (flow.InProgress()) {
    flow.Update();
    return;
  }
  // The gate turns the video button off while the account is busy, so the sheet is rebuilt once
  // when that ends. The flag is cleared first because the rebuild runs OpenHintChoice, which sets
  // it anew.
  if (choiceAwaitsClient && !app.Account().Busy()) {
    choiceAwaitsClient = false;
    RefreshHintChoice();
  }
  // This runs on every update while either sheet is open; the gate itself limits how often the
  // server is asked. The answer may affect both sheets, so both are refreshed.
  if (sheets.IsOpen(HintChoiceKind) || sheets.IsOpen(GiftSheet::Kind)) {
    gate.RefreshRewardedAvailability([this] {
      sheets.Rebuild(GiftSheet::Kind, [this] { app.Gift().OpenDailyRewards(); });
      RefreshHintChoice();
    });
  }
}

void RewardedVideos::OpenHintChoice() {
  const Ref<Node> content = sheets.Open(HintChoiceKind, "ОДИН ХОРОШИЙ ХОД", "Как получить помощь?");
  choiceAwaitsClient = app.CloudPlay() && app.Account().Busy();
  ui.EconomyIcon(Height(ui.Rect(content, "HintConfirmationArt"), 68), "HintIcon", HintArt, 58);
  BuildOwnHintChoice(content);

  const Ref<Node> panel = ui.Panel(content, "RewardedHintChoice", palette.goalSoft, 12, 12, 6);
  ui.Label(panel, "Подсказка за видео", 18, palette.textColor, 28)->SetBold();
  ui.Label(panel, "Одна помощь в текущем уровне. Твои подсказки сохраняются.", 13, palette.muted);
  BuildVideoOffer(panel, Purpose::Hint, "RewardedHintUnavailable");

  ui.TextButton(content, "Пока сам", [this] { sheets.CloseOverlay(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void RewardedVideos::RefreshHintChoice() {
  sheets.Rebuild(HintChoiceKind, [this] { OpenHintChoice(); });
}

void RewardedVideos::BuildDailyVideoReward(const Ref<Node>& parent) {
  const Ref<Node> panel = ui.Panel(parent, "DailyRewardedCoins", palette.goalSoft, 12, 12, 5);
  const Ref<Node> title = ui.Row(panel, "VideoRewardTitle", 36, 8);
  RowIcon(ui, title, "RewardCoin", CoinArt, 30);
  Flex(ui.Label(title, "50 монет за видео", 18, palette.textColor, 32)->SetBold());
  ui.Label(panel, "Дополнительная награда один раз в день. Новый день — в 00:00 МСК.", 13, palette.muted);
  BuildVideoOffer(panel, Purpose::Daily, "RewardedCoinsUnavailable");
}

void RewardedVideos::BuildOwnHintChoice(const Ref<Node>& content) {
  const Ref<Node> panel = ui.Panel(content, "OwnHintChoice", palette.boardColor, 12, 12, 6);
  ui.Label(panel, "Твои подсказки", 18, palette.textColor, 28)->SetBold();
  ui.Label(panel,
           fmt::format("Новая помощь: 1 подсказка. В запасе: {}. Повтор уже показанного хода не расходует ещё одну "
                       "подсказку.",
                       app.Wallet().WalletHints()),
           13, palette.muted);
  // The board is remembered when the sheet is built, not when the button is pressed. If the run or
  // the position has changed by then, the press only closes the sheet and no hint is used.
  const auto useHint = [this, offeredOn = BoardMoment::Of(app)] {
    sheets.CloseOverlay();
    if (offeredOn == BoardMoment::Of(app)) {
      app.Hints().UseHintConfirmed();
    }
  };
  ui.TextButton(panel, "Показать подсказку", useHint, palette.surface, palette.accent)
      ->GetNode()
      .SetName("UseOwnedHint");
}

void RewardedVideos::BuildVideoOffer(const Ref<Node>& panel, const std::string& purpose, const char* buttonName) {
  const bool allowed = gate.CanWatchRewarded(purpose);
  // The order matters: a purpose that can be watched wins, then a daily reward already taken, and
  // everything else gets the general caption. The exact reason is left to the label under the
  // button.
  const char* caption = allowed                      ? "Посмотреть видео"
                        : gate.ClaimedToday(purpose) ? "Сегодня уже получено"
                                                     : "Посмотреть видео · недоступно";
  const Ref<Button> watch = ui.TextButton(
      panel, caption, [this, purpose] { BeginRewardedVideo(purpose); }, allowed ? palette.surface : palette.muted,
      allowed ? palette.accent : palette.boardColor);
  watch->GetNode().SetName(buttonName);
  watch->SetInteractable(allowed);
  ui.Label(panel, gate.RewardedUnavailableText(purpose), 12, palette.muted);
  BuildRewardedRecovery(panel);
}

// An unfinished attempt blocks new videos in the gate, so this button is the way forward. If the
// attempt was earned, it claims the reward; if not, it cancels the attempt. Without a pending
// attempt nothing is added.
void RewardedVideos::BuildRewardedRecovery(const Ref<Node>& panel) {
  if (!app.CloudPlay() || !app.Account().HasPendingRewarded()) {
    return;
  }
  const Ref<Button> button = app.Account().PendingRewardedEarned()
                                 ? ui.TextButton(
                                       panel, "Получить награду за просмотренное видео",
                                       [this] { flow.ClaimPendingReward(); }, palette.surface, palette.accent)
                                 : ui.TextButton(
                                       panel, "Отменить незавершённую загрузку видео",
                                       [this] { flow.CancelPendingAttempt(); }, palette.textColor, palette.boardColor);
  // The button stays visible but inactive while the account is busy or a flow is running. Both
  // recovery methods check the same condition again when called.
  button->SetInteractable(flow.CanRecover());
}

// The conditions are tested again at the press, since the sheet may have been built some time ago.
// A hint also needs an unsolved solo board on screen, whereas the daily coins do not depend on the
// board.
void RewardedVideos::BeginRewardedVideo(const std::string& purpose) {
  if (gate.CanWatchRewarded(purpose) && (purpose != Purpose::Hint || ShowsOpenSoloBoard(app))) {
    flow.Begin(purpose);
  }
}

}  // namespace Vusk::UI
