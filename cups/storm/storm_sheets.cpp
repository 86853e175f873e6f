/*
 * Opens the storm's sheets over whatever screen is showing: the rules, the day's results and the
 * question before an attempt is abandoned. Each sheet is opened, filled from top to bottom and
 * then fitted, so FitOverlay comes after the last piece of content. The results are opened twice
 * under one kind, first with a loading line and then with the reply. Abandoning goes through the
 * route, like the other commands, and the text of the rules follows the version of the run held
 * there.
 */
#include "cups/storm/storm_sheets.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "cups/featured_layout.hpp"
#include "cups/storm/storm_route.hpp"
#include "rooms/race/race_style.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr const char* StormEyebrow = "МАРШРУТ ШТОРМА";
// Both openings of the results and the test in the reply use this one kind, which is how a late
// reply knows that its sheet is still there.
constexpr const char* LeaderboardKind = "storm-leaderboard";
constexpr const char* LeaderboardTitle = "Результаты дня";

// The numbers in these texts are plain words to the program: a change of the rules on the server
// does not reach them, so they have to be edited by hand.
constexpr const char* RouteRule =
    "Пройди 4 сектора за 4 минуты, сохранив хотя бы одну из 3 жизней. Тихая тропа: 3 средние задачи (ориентир 4–6), "
    "1000 очков за сектор. Рискованный путь: 2 сложные задачи (6–8), 1500 очков. Задачи дня одинаковы для всех.";
constexpr const char* EarlierRouteRule =
    "Эта попытка начата по прежним правилам: 3 развилки, 2 сложные или 3 простые задачи. Её результат останется в "
    "прежней таблице.";
constexpr const char* GustRule =
    "На каждой комнате есть запас до порыва: ориентир +6 на тихой тропе и +2 на рискованном пути. Каждый "
    "результативный ход расходует запас. Если задача ещё не решена на границе, порыв забирает 1 жизнь и 10 секунд, "
    "сохраняет поле и обновляет запас. Решение ровно на границе безопасно. Отмена не возвращает запас; перезапуск "
    "обновляет его.";
constexpr const char* CostRule =
    "Отмена хода расходует 2 секунды. Перезапуск комнаты расходует жизнь и 10 секунд. При нуле жизней или времени "
    "попытка заканчивается. Подсказки и монеты кампании здесь не используются.";
constexpr const char* ScoreRule =
    "Очки: путь +100 за каждую чистую комнату +5 за секунду в запасе при финише −200 за порыв −25 за отмену −100 за "
    "перезапуск (минимум 0). Чистая комната — без отмен, перезапусков и порывов. Завершённые маршруты выше "
    "незавершённых, затем сравниваются очки и время. Таймер идёт и в меню/без связи; только обязательный переход 0,8 "
    "секунды исключён.";
constexpr const char* EarlierScoreRule =
    "Сервер считает время, в том числе на развилках, в меню и без связи. Только обязательный переход между комнатами "
    "(0,8 секунды) исключается. В прежней таблице сравнивается запас времени завершённых маршрутов.";

/// A row of the results on its two lines: the rank and the name stay whole on the first, and what follows wraps.
void ShowRankLine(TextLabel& label, const StormRank& row, int rulesVersion, float room) {
  // Earlier rules rank by time, so their rows show the time taken. Newer ones show points and
  // whether the route was finished: 950 points, a finish and 11 rooms give "950 очков · финиш · 11
  // комнат" after the name.
  const std::string result =
      rulesVersion < StormRulesVersion
          ? RaceCountdown(row.elapsedMs)
          : Counted(row.score, Nouns::Points) + (row.status == StormStatus::Finished ? " · финиш" : " · попытка");
  const NameLine head{.before = fmt::format("{}. ", row.rank), .name = row.name, .after = " ·"};
  label.SetText(fmt::format("{} {} · {}", FittedNameLineText(label, head, room), result,
                            Counted(row.completed, {"комната", "комнаты", "комнат"})));
}

}  // namespace

void StormSheets::OpenStormRules() {
  const Ref<Node> content = sheets.Open("storm-rules", "4 МИНУТЫ · 3 ЖИЗНИ", "Маршрут шторма");
  // A run begun under the earlier rules keeps its own description, and the part about gusts is
  // left out for it.
  ui.Label(content, run.StormV2() ? RouteRule : EarlierRouteRule, 15, palette.textColor);
  if (run.StormV2()) {
    ui.Label(content, GustRule, 14, palette.textColor);
  }
  ui.Label(content, CostRule, 15, palette.textColor);
  ui.Label(content, run.StormV2() ? ScoreRule : EarlierScoreRule, 14, palette.muted);
  BuildLeaderboardButton(content);
  BuildAbandonButton(content);
  AccentButton(ui, content, "Понятно", [this] { sheets.CloseOverlay(); });
  sheets.FitOverlay();
}

void StormSheets::BuildLeaderboardButton(const Ref<Node>& parent) {
  ui.TextButton(parent, LeaderboardTitle, [this] { OpenStormLeaderboard(); }, palette.goalColor, palette.surface);
}

void StormSheets::BuildAbandonButton(const Ref<Node>& parent) {
  // Offered only while an attempt is under way. The button opens the question and sends nothing
  // itself.
  if (run.UnderWay()) {
    ui.TextButton(parent, "Завершить попытку", [this] { ConfirmAbandonStorm(); }, palette.muted, palette.boardColor);
  }
}

void StormSheets::OpenStormLeaderboard() {
  // While another featured request is in progress nothing is opened or sent, so no sheet is left
  // waiting on its loading line.
  if (app.Account().FeaturedBusy()) {
    Toast("Подожди ответ сервера.");
    return;
  }
  ui.Label(sheets.Open(LeaderboardKind, StormEyebrow, LeaderboardTitle), "Загружаем…", 14, palette.muted);
  sheets.FitOverlay();
  // The earlier table is requested only while a run of version 1 is held. With no run, or with any
  // other version, the current table is requested.
  const int rulesVersion = run && run->rulesVersion == 1 ? 1 : StormRulesVersion;
  app.Account().RequestFeatured<StormLeaderboard>(
      fmt::format("/api/storm/leaderboard?rulesVersion={}", rulesVersion), std::nullopt,
      [this](const std::optional<StormLeaderboard>& board, const std::string& error, std::int64_t /*code*/) {
        // The player may have closed the sheet or opened another while waiting. Without this test
        // the reply would put the results on top of what is now on the screen.
        if (sheets.IsOpen(LeaderboardKind)) {
          ShowLeaderboard(board, error);
        }
      });
}

void StormSheets::ShowLeaderboard(const std::optional<StormLeaderboard>& board, const std::string& error) {
  // Opened anew in place of the loading line. The table's date serves as the small heading, and
  // the storm's name stands in when the reply has no date or there is no reply.
  const Ref<Node> content =
      sheets.Open(LeaderboardKind, board && !board->date.empty() ? board->date : StormEyebrow, LeaderboardTitle);
  if (!board || board->rows.empty()) {
    // A failed request and an empty table share this line: the error's text is shown if there is
    // one, otherwise the invitation to be the first.
    ui.Label(content, error.empty() ? "Сегодня ещё нет результатов. Пройди маршрут первым." : error, 14, palette.muted);
  } else {
    for (const StormRank& row : board->rows) {
      // The player's own row is found by account id, since names may repeat, and stands out by its
      // colour.
      const Color ink = row.accountId == app.Account().AccountId() ? palette.goalColor : palette.textColor;
      // Each row is written by the rules version of the table received, not by that of the run
      // held here, so scores and times are not mixed up.
      ShowRankLine(*ui.Label(content, "", 14, ink, 36), row, board->rulesVersion, sheets.ContentWidth());
    }
  }
  QuietButton(ui, content, "Закрыть", [this] { sheets.CloseOverlay(); });
  sheets.FitOverlay();
}

void StormSheets::ConfirmAbandonStorm() {
  const Ref<Node> content = sheets.Open("storm-abandon", StormEyebrow, "Завершить попытку?");
  ui.Label(content,
           "Таймер продолжает идти, даже когда открыт экран правил или главная. Новую попытку можно начать после "
           "завершения этой.",
           14, palette.textColor);
  AccentButton(ui, content, "Завершить", [this] {
    // The question is closed first, so the screen beneath is already in view when the command's
    // status line appears there.
    sheets.CloseOverlay();
    app.Storm().SendStormCommand(StormCommand::Abandon);
  });
  QuietButton(ui, content, "Вернуться", [this] { sheets.CloseOverlay(); });
  sheets.FitOverlay();
}

}  // namespace Vusk::UI
