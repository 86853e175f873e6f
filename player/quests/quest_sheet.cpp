/*
 * Shows the day's quests as cards with a countdown, or a waiting text and a refresh button when
 * there is no view. Opening notes the feed's epoch and the view's date, which are compared later
 * to tell whether the sheet must be rebuilt. Between rebuilds only the countdown, the buttons'
 * state and the retry caption change. Claims, retries and refreshes are handed to the DailyQuests
 * controller.
 */
#include "player/quests/quest_sheet.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/date.hpp"
#include "base/text_or.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/quests/quest_card.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

std::string StatusOf(const QuestView& view) {
  // Tested first, because AllClaimed below needs an actual snapshot.
  if (!view) {
    return "Проверяем задания…";
  }
  if (const int claimable = CountClaimableQuests(view); claimable > 0) {
    return fmt::format("Можно забрать: {}", claimable);
  }
  return AllClaimed(*view) ? "Все награды получены ✓" : "Выполняй цели и забирай награды";
}

std::string ResetCountdown(std::int64_t millis) {
  // A time already past counts as zero. For 3,725,000 ms this gives 3725 seconds, shown as
  // 1:02:05.
  const std::int64_t seconds = std::max<std::int64_t>(0, millis) / MillisPerSecond;
  return fmt::format("Новые через {}:{:02}:{:02} · 00:00 МСК", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void QuestSheet::Open() {
  const Ref<Node> content = sheets.Open(
      Kind, app.CloudPlay() ? "КАЖДЫЙ ДЕНЬ · ОБЛАЧНЫЙ ПУТЬ" : "КАЖДЫЙ ДЕНЬ · ЛОКАЛЬНЫЙ ПУТЬ", "Задания дня");
  content->Get<VerticalLayout>()->SetSpacing(7);
  const QuestView view = feed.CurrentDailyQuestView();
  displayedEpoch = feed.Epoch();
  displayedQuestDate = view ? view->date : "";
  // BuildCards appends to this list, so the buttons of the previous build must be gone before it
  // runs.
  claimButtons.clear();

  BuildStatus(content, view);
  if (view) {
    BuildCards(content, *view);
  } else {
    ui.Label(content, WaitingText(), 15, palette.muted);
  }
  // Independent of the view: an unfinished claim can be retried even when there are no cards to
  // show.
  if (app.CloudPlay() && app.Account().HasPendingQuestClaim()) {
    retryButton = ui.TextButton(
        content, RetryCaption(), [this] { app.Quests().RetryDailyQuestClaim(); }, palette.textColor, palette.goalSoft);
  }
  if (!view) {
    ui.TextButton(
        content, "Обновить задания", [this] { app.Quests().RefreshDailyQuests(); }, palette.textColor,
        palette.boardColor);
  }
  // Sets the buttons right straight away, without waiting for the first update.
  RefreshButtons();
  sheets.FitOverlay();
}

bool QuestSheet::IsOpen() const {
  return sheets.IsOpen(Kind);
}

bool QuestSheet::IsOutdated() const {
  if (displayedEpoch != feed.Epoch()) {
    return true;
  }
  // A view is compared with a view: a guest's day turns by the device's clock, whatever the server's says.
  const QuestView view = feed.CurrentDailyQuestView();
  // Without a view, cards already shown stay while a quest request is running; if there is still
  // no view once it ends, the sheet is outdated.
  return view ? view->date != displayedQuestDate : ShowsCards() && !app.Account().QuestsBusy();
}

void QuestSheet::Update() {
  RefreshButtons();
  if (ShowsCards()) {
    const QuestView view = feed.CurrentDailyQuestView();
    // The remaining time uses the feed's clock, which in cloud play follows the server's, so a
    // wrong device clock does not shift it. With no view it stands at zero.
    questResetText->SetText(ResetCountdown(view ? view->resetAt - feed.Now() : 0));
  }
}

void QuestSheet::BuildStatus(const Ref<Node>& content, const QuestView& view) {
  const Color ink = CountClaimableQuests(view) > 0 ? palette.accent : palette.muted;
  ui.Label(content, StatusOf(view), 12, ink, 21)->SetBold().GetNode().SetName("QuestClaimStatus");
}

void QuestSheet::BuildCards(const Ref<Node>& content, const Core::DailyQuestSnapshot& quests) {
  for (const Core::DailyQuestItem& quest : quests.items) {
    // Both actions hold a copy of the quest, because they outlive this call and the view that the
    // quest comes from.
    const QuestCardActions actions{.claim = [this, quest] { app.Quests().ClaimDailyQuest(quest); },
                                   .showRules = [this, quest] { OpenDailyQuestDetails(quest); }};
    // A quest that is not claimable adds no buttons, so RefreshButtons cannot enable its card.
    std::ranges::copy(BuildDailyQuestCard(ui, content, quest, actions), std::back_inserter(claimButtons));
  }
  // A placeholder, which the next update replaces with the running countdown.
  questResetText = ui.Label(content, "Обновление в 00:00 МСК", 11, palette.muted, 20);
}

void QuestSheet::OpenDailyQuestDetails(const Core::DailyQuestItem& quest) {
  const Ref<Node> content = sheets.Open("daily-quest-rules", "УСЛОВИЯ ЗАДАНИЯ", NeutralServerText(quest.title));
  ui.Label(content, NeutralServerText(quest.description), 15, palette.textColor);
  BuildCompactQuestRewards(ui, ui.Row(content, "QuestDetailRewards", 36, 12), quest.reward);
  ui.Label(content,
           app.CloudPlay() ? "Прогресс подтверждает сервер. Новые решения появляются после синхронизации."
                           : "Задание и награда сохраняются на устройстве. Облачный путь учитывается отдельно.",
           13, palette.muted);
  ui.TextButton(content, "К заданиям", [this] { app.Quests().OpenDailyQuests(); }, palette.surface, palette.accent);
  sheets.FitOverlay();
}

std::string QuestSheet::WaitingText() const {
  // An earlier failure is shown only when no request is under way.
  return app.Account().QuestsBusy() ? "Получаем задания…" : TextOr(feed.Failure(), "Подключаем задания к серверу…");
}

const char* QuestSheet::RetryCaption() const {
  return app.Account().QuestsBusy() ? "Получаем награду…" : "Повторить незавершённую награду";
}

void QuestSheet::RefreshButtons() {
  // The local path can claim at once. In cloud play the client must be free and no earlier claim
  // may be unsettled, so claims go out one at a time.
  const bool canClaim = !app.CloudPlay() || (feed.CanAskServer() && !app.Account().HasPendingQuestClaim());
  for (const Ref<Button>& button : claimButtons) {
    button->SetInteractable(canClaim);
  }
  if (retryButton) {
    // A pending claim does not block this button, since that claim is the very one it repeats.
    retryButton->SetInteractable(feed.CanAskServer());
    CaptionOf(retryButton)->SetText(RetryCaption());
  }
}

}  // namespace Vusk::UI
