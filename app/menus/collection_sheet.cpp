/*
 * Fills two sheets, the expedition albums and the medals, from the catalogue, the local progress
 * and the account. The medals sheet shows either practice or server medals. The choice lives in
 * showPracticeMedals and counts only while there is an account; without one, the practice medals
 * are shown whatever the flag says. Choosing a source sets the flag and opens the sheet anew. Both
 * sources end in the same kind of chain cards, under different name prefixes.
 */
#include "app/menus/collection_sheet.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "player/account/account_sheet.hpp"
#include "rooms/weekly/weekly_expedition.hpp"

namespace Vusk::UI {
namespace {

constexpr const char* Eyebrow = "ТВОЯ КОЛЛЕКЦИЯ";

}  // namespace

void CollectionSheet::OpenAlbums() {
  const Ref<Node> content = sheets.Open("albums", Eyebrow, "Экспедиции");
  app.Weekly().BuildWeeklyCard(content);
  ui.Label(content, "Реши все десять задач идеально — и получи новый образ фишек.", 15, palette.muted);
  for (const Core::ExpeditionGroup& group : app.catalog.Groups()) {
    albums.BuildAlbum(content, group);
  }
  sheets.FitOverlay();
}

void CollectionSheet::OpenMedals() {
  const Ref<Node> content = sheets.Open("medals", Eyebrow, "Медали");
  if (app.HasAccount()) {
    BuildMedalSource(content);
  }
  if (app.HasAccount() && !showPracticeMedals) {
    BuildServerMedals(content);
  } else {
    BuildPracticeMedals(content);
  }
  sheets.FitOverlay();
}

void CollectionSheet::OpenServerMedals() {
  // The flag must be cleared before the sheet opens, because the source is picked while the sheet
  // is being built.
  showPracticeMedals = false;
  OpenMedals();
}

void CollectionSheet::BuildMedalSource(const Ref<Node>& parent) {
  const Ref<Node> row = ui.Row(parent, "MedalSource", 40, 5);
  for (const bool practice : {false, true}) {
    const auto choose = [this, practice] {
      showPracticeMedals = practice;
      OpenMedals();
    };
    Flex(ui.OptionButton(row, practice ? "Практика" : "Сервер", choose, practice == showPracticeMedals));
  }
}

void CollectionSheet::BuildPracticeMedals(const Ref<Node>& parent) {
  const Core::ProgressStats stats = app.progress.GetStats();
  ui.Label(parent,
           fmt::format("Практика · {} · {}", Counted(stats.completed, Nouns::Puzzles),
                       Counted(stats.totalStars, Nouns::Stars)),
           15, palette.textColor, 26);
  if (!app.HasAccount()) {
    ui.TextButton(
        parent, "Подключить облачную коллекцию", [this] { app.AccountScreen().OpenAccount(); }, palette.textColor,
        palette.goalSoft);
  }
  chains.BuildMedalChains(parent, app.progress.GetMedals(), "PracticeMedal");
}

void CollectionSheet::BuildServerMedals(const Ref<Node>& parent) {
  // Stands in when the account has no progression, so the count, the rating and the chains need no
  // null checks. It is a named object because the reference below may bind to it and is used until
  // the method ends.
  const Networking::AccountProgression none;
  const Networking::AccountProgression& progression = app.Account().Progression() ? *app.Account().Progression() : none;
  const auto earned = std::ranges::count(progression.medals, true, &Core::MedalProgress::earned);

  ui.Label(parent, "ПОДТВЕРЖДЕНО СЕРВЕРОМ", 14, palette.muted, 24);
  ui.Label(
        parent,
        fmt::format("{} · рейтинг {}", Counted(earned, {"серверная медаль", "серверные медали", "серверных медалей"}),
                    progression.rating.value),
        16, palette.textColor, 28)
      ->SetBestFit(13, 16);
  // Stale figures are still shown; this notice only marks them as such.
  if (!app.Account().ProfileFresh()) {
    ui.Label(parent, "Последняя синхронизация · данные пока не обновлены", 14, palette.accent);
  }
  // An empty list makes BuildMedalChains add no cards, so this line fills the gap.
  if (progression.medals.empty()) {
    ui.Label(parent, "Цепочки появятся после синхронизации профиля.", 14, palette.muted);
  }
  chains.BuildMedalChains(parent, progression.medals, "CloudMedal");
}

}  // namespace Vusk::UI
