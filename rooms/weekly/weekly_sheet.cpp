// The look of the weekly expedition: its card among the albums, and its sheet while loading and once loaded.
#include "app/screen_kit.hpp"
#include "base/date.hpp"
#include "rooms/weekly/token_shelf.hpp"
#include "rooms/weekly/weekly_expedition.hpp"
#include "rooms/weekly/weekly_store.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

constexpr const char* Eyebrow = "ЭКСПЕДИЦИЯ НЕДЕЛИ";

Color StampInk(Stamp stamp, const Palette& palette) {
  if (stamp == Stamp::Perfect) {
    return PerfectStampInk;
  }
  // The green of a solved stamp, light enough to read at better than 3 : 1 on the goal-soft fill.
  return stamp == Stamp::Solved ? Hex("7c9c6d") : palette.muted;
}

std::string DeadlineLine(std::int64_t endsAt) {
  // Just the day and month are told, not the hour at which the week ends.
  const Date end = GameTime(endsAt).date;
  return fmt::format("До {} {} · без обязательной серии входов", end.day, RussianMonthGenitive(end.month));
}

}  // namespace

// Works without a week too, with a general line and no progress, since ProgressLine reads the
// stored week. The test here is whether a week is stored, not whether it is current: one that has
// ended keeps its title on the card until another is accepted, and the button then leads to the
// loading sheet.
void WeeklyExpedition::BuildWeeklyCard(const Ref<Node>& parent) {
  const Ref<Node> card = ui.Panel(parent, "WeeklyJourney", palette.goalSoft, 12, 11, 5);
  ui.Label(card, Eyebrow, 14, palette.muted, 22);
  ui.Label(card, weekly ? NeutralServerText(weekly->title) : "Новый маленький мир каждую неделю", 17,
           palette.textColor);
  if (weekly) {
    ui.Label(card, ProgressLine(), 14, palette.muted, 22);
  }
  const char* caption = weekly ? "Собрать альбом недели" : "Открыть экспедицию";
  ui.TextButton(card, caption, [this] { OpenWeekly(); }, palette.textColor, palette.surface);
}

void WeeklyExpedition::ShowWeek() {
  // ShowTasksSheet reads the stored week without a test, so it must be reached through this check,
  // which fails both for no week and for one that has ended.
  if (HasCurrentWeek()) {
    ShowTasksSheet();
  } else {
    ShowLoadingSheet();
  }
}

// Sends no request when it opens; OpenWeekly does that. The button asks again, and the sheet stays
// until an accepted week has OnWeeklyEvent draw it anew.
void WeeklyExpedition::ShowLoadingSheet() {
  const Ref<Node> content = sheets.Open(LoadingSheet, "НОВЫЙ МАЛЕНЬКИЙ МИР", "Экспедиция недели");
  ui.Label(content, "Загружаем десять новых задач…", 15, palette.muted);
  const auto retry = [this] { app.WeeklyEventRequested(); };
  ui.TextButton(content, "Повторить загрузку", retry, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void WeeklyExpedition::ShowTasksSheet() {
  const Ref<Node> content = sheets.Open(TasksSheet, Eyebrow, NeutralServerText(weekly->title));
  ui.Label(content, NeutralServerText(weekly->subtitle), 15, palette.muted);
  ui.Label(content, DeadlineLine(weekly->endsAt), 14, palette.muted);
  ui.Label(content, ProgressLine(), 16, palette.textColor, 26);
  BuildStampRows(ui, content, "WeeklyTasks",
                 [this](const Ref<Node>& row, int levelIndex) { BuildTaskTile(row, weekly->levels[levelIndex]); });
  BuildTokenLine(content);
  // The next task is chosen at the press and not while the sheet is built.
  ui.TextButton(content, "Продолжить соло", [this] { LoadWeekly(NextTask()); }, palette.surface, palette.textColor);
  ui.TextButton(content, "Собрать вместе", [this] { StartTeamRoom(); }, palette.textColor, palette.goalSoft);
  BuildTokenShelf(ui, content, app.weeklyStore->Data().tokens);
  sheets.FitOverlay();
}

void WeeklyExpedition::BuildTaskTile(const Ref<Node>& row, const Core::Level& level) {
  const Stamp stamp = StampOf(level);
  // Copies the number instead of keeping the level, because OnWeeklyEvent may replace the stored
  // week, and its levels with it, while the button still exists.
  const auto play = [this, number = level.localIndex] { LoadWeekly(number); };
  const Ref<Node> tile = Flex(
      ui.TextButton(row, std::to_string(level.localIndex), play, StampInk(stamp, palette), StampFill(stamp, palette)));
  if (stamp == Stamp::Perfect) {
    // Pinned near the tile's top right corner, so a perfect level differs from a solved one by
    // more than its colours.
    Pin(ui.Graphic(tile, "PerfectStamp", VuskShape::Star, Hex("b28a36")), {0.82, 0.81}, {9, 9});
  }
}

void WeeklyExpedition::BuildTokenLine(const Ref<Node>& content) const {
  if (app.weeklyStore->HasToken(weekly->id)) {
    ui.Label(content, "Памятный жетон этой недели уже получен.", 14, PerfectStampInk);
  } else {
    ui.Label(content, "Десять идеальных решений дают памятный жетон недели. Обычные решения можно улучшить.", 14,
             palette.muted);
  }
}

// With six levels solved, four of them within par, this reads 6/10 and 4/10. The ten is part of
// the text and holds because a week with another number of levels is not accepted.
std::string WeeklyExpedition::ProgressLine() const {
  return fmt::format("{}/10 отметок · {}/10 идеально", app.weeklyStore->Completed(*weekly),
                     app.weeklyStore->Perfect(*weekly));
}

// Judged by the par of the week's own level: with par 7, a best of 7 is perfect and 8 merely
// solved. The store brings its saved pars in line with the week's whenever it records a solo
// result.
Stamp WeeklyExpedition::StampOf(const Core::Level& level) const {
  const std::optional<int> best = app.weeklyStore->Best(weekly->id, level.localIndex);
  if (!best) {
    return Stamp::Unsolved;
  }
  return *best <= level.par ? Stamp::Perfect : Stamp::Solved;
}

// Rests on the stamps being declared from worst to best, and on min_element returning the first of
// equals. If level 1 is perfect, 2 solved and 3 unsolved, the result is 3; once 3 is perfect and
// none is unsolved, it is 2. The result can be dereferenced because an accepted week is not empty.
int WeeklyExpedition::NextTask() const {
  return std::ranges::min_element(weekly->levels, {}, [this](const Core::Level& level) { return StampOf(level); })
      ->localIndex;
}

}  // namespace Vusk::UI
