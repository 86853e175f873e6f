/*
 * Fills the account sheet for a signed-in player, section by section, with rows and buttons that
 * pass the work on to the app's other parts. Client state such as Busy, PendingCount and
 * ProfileFresh is read once, while building. The page does not update itself: AccountSheet
 * rebuilds it when the account's state changes. The button handlers capture this, so the page
 * object must outlive the buttons it makes.
 */
#include "player/account/account_page.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "player/account/account_sheet.hpp"
#include "player/saves/run_journal.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/social/profile_sheet.hpp"
#include "player/social/rankings_sheet.hpp"
#include "ui/text/name_line.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

constexpr Color DangerInk = Hex("f1a8ad");

std::string RatingLine(const char* mode, const Networking::AccountRating& rating) {
  // A value of 1200 with 3 wins in 10 games reads "1200 Elo · 3/10 побед"; the last number is
  // games, not losses.
  return fmt::format("{}: {} Elo · {}/{} побед", mode, rating.value, rating.wins, rating.games);
}

}  // namespace

void AccountPage::Build(const Ref<Node>& content, const Networking::AccountIdentity& identity) {
  BuildSummary(content, identity);
  ui.TextButton(
      content, "Статистика и история игр", [this] { app.Profile().OpenPlayerProfile(); }, palette.textColor,
      palette.goalSoft);
  ui.Label(content,
           "Проверенные решения, медали и рейтинг привязаны к аккаунту. Новые решения отправляются как журнал ходов. "
           "Локальная практика хранится отдельно для каждого аккаунта.",
           14, palette.muted);
  BuildPathChoice(content);
  BuildSynchronisation(content);
  ui.TextButton(
      content, "Рейтинг игроков", [this] { app.Rankings().OpenRankings(); }, palette.textColor, palette.goalSoft);
  ui.TextButton(
        content, "Выйти из аккаунта", [this] { app.Account().Logout(); }, palette.muted, palette.surface)
      ->SetInteractable(!app.Account().Busy());
  BuildDeletionEntry(content);
}

void AccountPage::BuildSummary(const Ref<Node>& content, const Networking::AccountIdentity& identity) {
  const Networking::AccountProgression none;
  // While the client has no progression, the summary shows the default values of none. It is a
  // named local so that the reference stays valid to the end of the method.
  const Networking::AccountProgression& progression = app.Account().Progression() ? *app.Account().Progression() : none;
  // Counts the earned medals only: three entries of which two are earned give 2.
  const auto medals = std::ranges::count(progression.medals, true, &Core::MedalProgress::earned);

  constexpr float SummaryPadding = 12;
  const Ref<Node> summary = ui.Panel(content, "AccountSummary", palette.goalSoft, 12, SummaryPadding, 5);
  // The label starts empty and FitNameLine fills it. The width it may use is the sheet's less the
  // panel's padding on both sides, so 300 would leave 276.
  FitNameLine(*ui.Label(summary, "", 16, palette.textColor), {.before = "@", .name = identity.username}, 12,
              sheets.ContentWidth() - 2 * SummaryPadding);
  ui.Label(summary, RatingLine("Дуэли", progression.rating), 14, palette.muted);
  // Both the set of mode ratings and the race rating in it can be absent; the row is then left out
  // instead of showing zeros.
  if (progression.modeRatings && progression.modeRatings->race) {
    ui.Label(summary, RatingLine("Гонки", *progression.modeRatings->race), 14, palette.muted);
  }
  ui.Label(summary, "На сервере: " + Counted(medals, {"медаль", "медали", "медалей"}), 14, palette.muted);
  if (!app.Account().ProfileFresh()) {
    ui.Label(summary, "Данные из последней синхронизации. Подтвердим их при подключении.", 14, palette.accent);
  }
}

void AccountPage::BuildPathChoice(const Ref<Node>& content) {
  // A signed-in player can still be on the guest path, so this depends on localPractice and not on
  // the account. Each branch offers the switch to the other path.
  if (app.localPractice) {
    ui.Label(content, "Сейчас открыт сохранённый гостевой путь. Ресурсы и отметки этой практики не влияют на облако.",
             14, palette.accent);
    ui.TextButton(
        content, "Вернуться к облачному пути", [this] { app.Saves().SwitchCloudPractice(); }, palette.textColor,
        palette.goalSoft);
  } else {
    ui.Label(content, "Облачный путь · только проверенные решения.", 14, palette.accent);
    ui.TextButton(
        content, "Продолжить локальный путь", [this] { app.Saves().SwitchGuestPractice(); }, palette.textColor,
        palette.goalSoft);
  }
}

void AccountPage::BuildSynchronisation(const Ref<Node>& content) {
  const Networking::AccountClient& account = app.Account();
  const Ref<Button> transfer = ui.TextButton(
      content, account.HasGuestImport() ? "Продолжить перенос решений" : "Перенести гостевые решения",
      [this] { app.Runs().ImportGuestSolutions(); }, palette.surface, palette.accent);
  // Taken once, so the number shown is the one that was tested; with nothing waiting there is no
  // row.
  if (const int waiting = account.PendingCount(); waiting > 0) {
    ui.Label(content, fmt::format("Ожидают проверки: {}. Не удаляй приложение до синхронизации.", waiting), 14,
             palette.accent);
  }
  const Ref<Button> sync = ui.TextButton(
      content, "Синхронизировать", [this] { app.Account().Sync(); }, palette.textColor, palette.boardColor);
  // Both buttons are locked together, so neither can start a request from here while the client is
  // busy.
  transfer->SetInteractable(!account.Busy());
  sync->SetInteractable(!account.Busy());
}

void AccountPage::BuildDeletionEntry(const Ref<Node>& content) {
  const Networking::AccountClient& account = app.Account();
  // Read once, so that the note, the button's title and its lock all describe the same state.
  const bool pending = account.HasPendingDeletion();
  if (pending) {
    ui.Label(content, "Удаление ожидает подтверждения. Повтори сохранённый запрос; пароль на устройстве не хранится.",
             13, palette.accent);
  }
  const Ref<Button> entry = ui.TextButton(
      content, pending ? "Продолжить удаление аккаунта" : "Удалить аккаунт",
      [this] { app.AccountScreen().OpenAccountDeletion(); }, DangerInk, palette.surface);
  // A pending deletion can be continued even while the client is busy with something else, and is
  // locked only while its own request is in flight. A first deletion waits until the client is
  // idle.
  entry->SetInteractable(pending ? !account.DeletionInFlight() : !account.Busy());
}

}  // namespace Vusk::UI
