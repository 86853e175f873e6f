/*
 * Builds the screen shown when no storm board is being played: a fixed header, a scroll whose
 * middle part depends on the run's status, and a status line beneath it. BuildBody picks that
 * part, and its buttons send commands through the route, whose next snapshot brings the next view.
 * The run is a reference to the route's own state, so it is current at each call, but labels keep
 * what they were built with until the shell is rebuilt. Only the fork's clock and the status line
 * are refreshed in between, by RenderStormRouteClock.
 */
#include "cups/storm/storm_route_screen.hpp"

#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "base/counted.hpp"
#include "base/text.hpp"
#include "cups/featured_layout.hpp"
#include "cups/storm/storm_beacons.hpp"
#include "cups/storm/storm_route.hpp"
#include "cups/sync/featured_sync.hpp"
#include "rooms/race/race_style.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr Color RiskyPathFill = Hex("3d3338");
// Used only to show the clean rooms' part of the score, since the total arrives with the run. The
// board's headings and the rules sheet spell out the same 100, so the three must change together.
constexpr std::int64_t CleanRoomPoints = 100;

// The list is taken by value because the words are replaced within it. "ice" and "pull" become
// "лёд · притяжение" after the prefix, and a word that the table lacks is shown as it came.
std::string StormMechanics(std::vector<std::string> mechanics) {
  struct Translation {
    std::string_view wire;
    const char* shown;
  };
  static constexpr Translation Translations[] = {
      {"ice", "лёд"}, {"walls", "стены"}, {"chains", "цепи"}, {"pull", "притяжение"}, {"marks", "метки"}};
  if (mechanics.empty()) {
    return "Толчок и притяжение · планируй путь до первого хода";
  }
  for (const auto& [wire, shown] : Translations) {
    std::ranges::replace(mechanics, wire, shown);
  }
  return "На пути: " + Join(mechanics, " · ");
}

/// "m:ss" of the whole seconds left, which is what the score counts: a clock rounded up would promise a second more.
std::string SecondsScored(std::int64_t milliseconds) {
  // Division drops the started second: 65999 ms is 65 seconds and reads "1:05". A negative time
  // reads "0:00".
  const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds) / 1000;
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

const char* StormFailureText(const std::string& reason) {
  if (reason == StormFinishReason::Lives) {
    return "Закончились жизни. В новом забеге можно выбрать более спокойный путь.";
  }
  if (reason == StormFinishReason::Abandoned) {
    return "Попытка завершена. Можно начать ещё раз.";
  }
  // Any reason other than the two above, an empty one included, is told as time running out.
  return "Время истекло. Попробуй другой маршрут или сократи число отмен.";
}

std::string ChoiceLength(const StormChoice& choice) {
  // A range is used only if its lower end is above 0, so 2 puzzles of 6 to 8 moves read as "по
  // 6–8". Otherwise the total for the whole path is shown.
  if (choice.parRange && choice.parRange->min > 0) {
    return fmt::format("{} · по {}–{}", Counted(choice.puzzles, Nouns::Puzzles), choice.parRange->min,
                       Counted(choice.parRange->max, Nouns::Moves));
  }
  return fmt::format("{} · ориентир {}", Counted(choice.puzzles, Nouns::Puzzles),
                     Counted(choice.parTotal, Nouns::Moves));
}

std::string Verdict(const StormState& run) {
  if (run.Is(StormStatus::Finished)) {
    return "Маршрут завершён. Сравни очки с результатами дня и попробуй улучшить личный рекорд.";
  }
  // The reason is read only for a run that did not finish. Under the newer rules the text adds
  // that the rooms passed still brought points.
  const std::string failure = StormFailureText(run->finishReason);
  return run.StormV2() ? failure + " Пройденные комнаты принесли очки — в новой попытке можно улучшить результат."
                       : failure;
}

}  // namespace

void StormRouteScreen::BuildStormScreen() {
  BuildHeader();
  const Ref<ScrollView> scroll = ui.Scroll(app.shell, "StormRouteScroll");
  Flex(scroll, 1, Axis::Vertical);
  const Ref<Node> content = scroll->Content();
  PictureRow(ui, ui.Row(content, "StormRouteArtRow", 100, 0), "StormRouteIcon", "StormRoute-v019", 96);
  BuildStormBeacons(ui, content, run);
  BuildBody(content);

  stormSheets.BuildLeaderboardButton(content);
  ui.TextButton(content, "Правила", [this] { stormSheets.OpenStormRules(); }, palette.textColor, palette.surface);
  stormSheets.BuildAbandonButton(content);

  // Below the scroll, where it is always in view and moves no button by appearing.
  stormStatusText = CentredLine(ui, app.shell, "StormStatus", 13, palette.goalColor);
  // The status label, and the clock if a fork was built, are still empty here, so they are filled
  // before the first frame step.
  RenderStormRouteClock();
}

void StormRouteScreen::RenderStormRouteClock() const {
  if (stormStatusText) {
    const std::string& status = app.Featured().featuredStatus;
    // An empty status hides the label altogether, so it takes no part in the screen until there is
    // something to say.
    stormStatusText->SetText(status).SetActive(!status.empty());
  }
  // The clock label is made only by BuildFork, so on a screen that has had no fork this part is
  // skipped.
  if (stormRouteClock && run) {
    const std::string left = RaceCountdown(run.RemainingMs(app.ServerNow()));
    stormRouteClock->SetText(fmt::format("Осталось {} · жизни {}/3", left, run->lives));
  }
}

void StormRouteScreen::BuildHeader() {
  const Ref<Node> header = ui.Row(app.shell, "StormHeader", 48, 8);
  const auto goHome = [this] { app.Navigation().ShowHome(); };
  ui.IconButton(header, VuskShape::Back, goHome, palette.surface, palette.textColor, 44);
  Flex(ui.Label(header, "Маршрут шторма", 21, palette.textColor, 48)->SetBold());
  const auto openRules = [this] { stormSheets.OpenStormRules(); };
  ui.IconButton(header, VuskShape::Quelt, openRules, palette.surface, palette.accent, 44);
}

void StormRouteScreen::BuildBody(const Ref<Node>& content) {
  if (!run) {
    BuildInvitation(content);
  } else if (run.Is(StormStatus::Fork)) {
    BuildFork(content);
  } else if (run.Is(StormStatus::Transition)) {
    BuildTransition(content);
  } else {
    // Takes every remaining status, so a run whose board is being played must not be brought here:
    // it would be shown as a lost one.
    BuildResult(content);
  }
}

void StormRouteScreen::BuildInvitation(const Ref<Node>& content) {
  ui.Label(content, "4 минуты · 3 жизни · 4 сектора", 19, palette.accent);
  ui.Label(content,
           "Доберись до четвёртого маяка. Тихая тропа: 3 средние задачи и 1000 очков. Рискованный путь: 2 сложные и "
           "1500 очков. Лёд, стены и цепи меняют тактику; маршрут дня одинаков для всех.",
           15, palette.textColor);
  BuildStartButton(content, "Начать забег", "StormStart");
}

void StormRouteScreen::BuildFork(const Ref<Node>& content) {
  // The fork's index counts from 0. Adding a long long 1 also keeps the sum from overflowing an
  // int.
  ui.Label(content, fmt::format("Сектор {} из {}", run->forkIndex + 1LL, run.StormForkCount()), 22, palette.textColor);
  stormRouteClock = ui.Label(content, "", 16, palette.goalColor, 28);
  ui.Label(content,
           run.StormV2() ? "Чем выше риск, тем больше очков. Время на выбор тоже идёт."
                         : "Время на выбор тоже идёт. Короткий путь сложнее, длинный надёжнее.",
           13, palette.muted);
  for (const StormChoice& choice : run->choices) {
    BuildChoice(content, choice);
  }
}

void StormRouteScreen::BuildChoice(const Ref<Node>& content, const StormChoice& choice) {
  // The id alone decides the colours, the button's text and the fallback title. An unknown id is
  // therefore drawn as the quiet path, though its own id is still what gets sent.
  const bool hard = choice.id == StormPath::Hard;
  const Ref<Node> card =
      ui.Panel(content, "StormPath " + choice.id, hard ? RiskyPathFill : palette.boardColor, 14, 14, 7);
  const char* plainTitle = hard ? "Короткий путь" : "Безопасный путь";
  ui.Label(card, choice.title.empty() ? plainTitle : NeutralServerText(choice.title), 19, palette.textColor);
  ui.Label(card, ChoiceLength(choice), 13, palette.muted);
  // Points, reserve and mechanics are shown only for runs under the newer rules.
  if (run.StormV2()) {
    ui.Label(
        card,
        fmt::format("+{} за сектор · запас до порыва: ориентир +{}", choice.pointsPerSector, choice.pressureAllowance),
        13, palette.goalColor);
    ui.Label(card, StormMechanics(choice.mechanics), 12, palette.muted);
  }
  // The id is copied into the action, because the choice belongs to the run's list and the next
  // snapshot replaces that list while the button may still exist.
  const auto choose = [this, id = choice.id] { app.Storm().SendStormCommand(StormCommand::Choose, id); };
  ui.TextButton(card, hard ? "Рискнуть · 2 задачи" : "Тихая тропа · 3 задачи", choose, palette.surface,
                hard ? palette.accent : palette.goalColor)
      ->GetNode()
      .SetName("StormChoose " + choice.id);
}

void StormRouteScreen::BuildTransition(const Ref<Node>& content) const {
  ui.Label(content, "Комната пройдена", 23, palette.accent);
  ui.Label(content, "Открываем следующий участок. Этот переход не расходует время.", 15, palette.textColor);
  std::string progress = fmt::format("Решено комнат: {}", run->completed);
  // Runs under the earlier rules show only the number of rooms solved.
  if (run.StormV2()) {
    progress += fmt::format(" · чистых {} · очки {}", run->cleanRooms, run->score);
  }
  ui.Label(content, progress, 16, palette.goalColor);
}

void StormRouteScreen::BuildResult(const Ref<Node>& content) {
  const bool finished = run.Is(StormStatus::Finished);
  // Only the Finished status counts as success. An abandoned attempt gets the same heading as lost
  // lives or lost time, and Verdict below tells them apart.
  ui.Label(content, finished ? "Маяк достигнут!" : "Шторм догнал", 25, finished ? palette.accent : RaceOpponentColor);
  ui.Label(content,
           fmt::format("Пройдено комнат: {} · жизни {}/3\nОсталось: {} · результат {}", run->completed, run->lives,
                       SecondsScored(run.RemainingMs(app.ServerNow())), run->score),
           16, palette.textColor);
  ui.Label(content, Verdict(run), 14, palette.muted);
  if (run.StormV2()) {
    BuildScore(content);
  }
  BuildStartButton(content, "Начать новый забег", "StormRestartRun");
}

void StormRouteScreen::BuildScore(const Ref<Node>& content) const {
  ui.Label(
      content,
      fmt::format("Очки пути: {} · чистых комнат: {} (+{})\nПорывы: {} · отмены: {} · перезапуски: {}", run->routeScore,
                  run->cleanRooms, CleanRoomPoints * run->cleanRooms, run->gusts, run->undos, run->resets),
      13, palette.goalColor);
  // A best result without a run id is treated as no result, so no record line appears for it.
  if (const auto& best = run->dailyBest; best && !best->runId.empty()) {
    ui.Label(content,
             run->isPersonalBest
                 ? "Новый личный рекорд дня: " + Counted(best->score, Nouns::Points)
                 : fmt::format("Личный рекорд дня: {} · попробуй улучшить", Counted(best->score, Nouns::Points)),
             15, palette.accent);
  }
}

void StormRouteScreen::BuildStartButton(const Ref<Node>& content, const char* title, const char* name) {
  // The invitation and the result share this action. Start needs no present run, and the new one
  // appears when the reply is received.
  const auto start = [this] { app.Storm().SendStormCommand(StormCommand::Start); };
  AccentButton(ui, content, title, start)->GetNode().SetName(name);
}

}  // namespace Vusk::UI
