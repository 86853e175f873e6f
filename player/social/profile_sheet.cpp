/*
 * Shows the player's statistics and game history by rebuilding the whole sheet from what
 * AccountClient holds. Opening draws at once and then asks for fresh data; OnPlayerProfileChanged
 * redraws if the sheet is still open. Filters and the button for more games just start requests,
 * and a later rebuild shows the result. The filter is held here in profileHistoryMode and compared
 * with the mode of the page at hand.
 */
#include "player/social/profile_sheet.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "player/account/account_sheet.hpp"
#include "player/social/history_card.hpp"
#include "ui/text/name_line.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {

void ProfileSheet::OpenPlayerProfile() {
  profileHistoryMode = AllModes;
  BuildPlayerProfile();
  app.Account().LoadPlayerProfile();
}

void ProfileSheet::OnPlayerProfileChanged() {
  if (!sheets.IsOpen(Kind)) {
    return;
  }
  // The distance from the top is kept, not the fraction: a further page makes the list longer below the player.
  const float offset = sheets.Content()->Position().y;
  // The offset had to be read before this call, which opens the sheet anew.
  BuildPlayerProfile();
  // Asked again because the rebuild may have led to the account sheet, whose scroll position is
  // not ours to set.
  if (sheets.IsOpen(Kind)) {
    const float range = sheets.Content()->Height() - sheets.Scroll()->Viewport()->Height();
    // A shorter list pulls the player up to its end: offset 900 with content 1000 high in a
    // viewport of 600 becomes 400.
    sheets.Content()->SetPosition({0, Clamp(offset, 0, range)});
  }
}

void ProfileSheet::BuildPlayerProfile() {
  // Has to come first: the name below is read through Account() with no check of its own.
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    return;
  }
  const Networking::AccountClient& account = app.Account();
  const Ref<Node> content = sheets.Open(Kind, "ТВОЙ ПРОФИЛЬ", "Статистика и история");
  FitNameLine(*ui.Label(content, "", 20, palette.textColor), {.name = account.Account()->name}, 14,
              sheets.ContentWidth());
  ui.Label(content, NeutralServerText(account.PlayerProfileStatus()), 13,
           account.PlayerProfileFresh() ? palette.muted : palette.accent);
  BuildStatistics(content);
  ui.TextButton(
        content, "Обновить результаты", [this] { Reload(); }, palette.textColor, palette.boardColor)
      ->SetInteractable(!Loading());
  ui.Label(content, "История игр", 20, palette.textColor, 30);
  BuildFilters(content);
  BuildHistory(content);
  ui.Label(content,
           "Точные итоги по каждому режиму ведутся с версии 0.22. Сохранённые ранние встречи отмечены как архив; новые "
           "чаши за них не начисляются.",
           12, palette.muted);
  ui.TextButton(
      content, "К профилю", [this] { app.AccountScreen().OpenAccount(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void ProfileSheet::BuildStatistics(const Ref<Node>& content) {
  const Networking::AccountClient& account = app.Account();
  const Networking::PlayerProfileEnvelope* held = account.PlayerProfile();
  // A held profile may be absent or belong to another account; either way the line of text below
  // takes its place.
  if (held && held->profile && held->profile->accountId == account.AccountId()) {
    statistics.Build(content, *held->profile);
    return;
  }
  ui.Label(
      content,
      account.PlayerProfileBusy() ? "Загружаем статистику…" : "Подключись, чтобы получить статистику своего аккаунта.",
      15, palette.muted);
}

void ProfileSheet::BuildFilters(const Ref<Node>& content) {
  const Ref<Node> row = ui.Row(content, "ProfileHistoryFilters", 44, 4);
  const auto addFilter = [&](const char* title, const char* mode) {
    // Captures by value, since it runs after this function has returned. The mode is kept as a
    // pointer, so its text has to outlive the button.
    const auto choose = [this, mode] {
      // Set before the request, so that a rebuild in the meantime already marks the new filter and
      // hides the old mode's page.
      profileHistoryMode = mode;
      app.Account().LoadPlayerHistory(mode);
    };
    const Ref<Button> filter = ui.OptionButton(row, title, choose, profileHistoryMode == mode);
    filter->SetInteractable(!Loading());
    Flex(filter);
  };
  addFilter("Все", AllModes);
  for (const RankingKind kind : {RankingKind::Cup, RankingKind::Race, RankingKind::Duel}) {
    const RankingWords words = WordsOf(kind);
    addFilter(words.tab, words.id);
  }
}

void ProfileSheet::BuildHistory(const Ref<Node>& content) {
  const Networking::PlayerHistoryPage* page = app.Account().PlayerHistory();
  const bool fetching = app.Account().PlayerHistoryBusy();
  // A page of another mode counts as no page, and so does an empty one while a request runs. A
  // page with games stays visible during a fetch, so asking for more does not blank the list.
  if (!page || page->mode != profileHistoryMode || (fetching && page->items.empty())) {
    ui.Label(content, Loading() ? "Загружаем историю…" : "Подключись, чтобы обновить историю игр.", 14, palette.muted);
    return;
  }
  // No fetch is running at this point, so empty really means no games for this filter.
  if (page->items.empty()) {
    ui.Label(content, "Завершённые игры появятся здесь. В Кубке сохраняются и результаты болельщика.", 14,
             palette.muted);
    return;
  }
  for (const Networking::PlayerHistoryItem& item : page->items) {
    BuildProfileHistoryCard(ui, content, item);
  }
  ui.Label(content,
           fmt::format("Показано {} из {}. Сохраняются последние {} результатов.", page->items.size(), page->total,
                       Networking::MaxHistoryItems),
           12, palette.muted);
  // An empty cursor means there is nothing further to ask for.
  if (!page->nextCursor.empty()) {
    // Reads the filter when pressed, not when built.
    const auto more = [this] { app.Account().LoadPlayerHistory(profileHistoryMode, /*more=*/true); };
    ui.TextButton(content, fetching ? "Загружаем…" : "Показать ещё", more, palette.textColor, palette.goalSoft)
        ->SetInteractable(!Loading());
  }
}

void ProfileSheet::Reload() {
  // Goes back to the full list, just as opening the sheet does.
  profileHistoryMode = AllModes;
  app.Account().LoadPlayerProfile();
}

bool ProfileSheet::Loading() const {
  // Either request locks the filters and both loading buttons, as they share this answer.
  return app.Account().PlayerProfileBusy() || app.Account().PlayerHistoryBusy();
}

}  // namespace Vusk::UI
