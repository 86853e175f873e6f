/*
 * Turns a request to start a run into the level to play. Daily and weekly tasks are checked
 * against the server's date, and the remaining kinds go to Progress::OpenLevel, which refuses
 * those it does not know.
 */
#include "server/solo/run_boards.hpp"

#include "server/http/refusal.hpp"
#include "server/services.hpp"

namespace Vusk::Server {
namespace {

namespace RunKind = Networking::RunKind;

/// A week's solutions made offline may still arrive this long after it began.
constexpr int WeeklyGraceDays = 14;

Core::Level DailyBoard(Services& services, const std::string& accountId, const Networking::RunStart& start) {
  // Without a template the game is asking for today's challenge, whatever day its own clock shows.
  const std::string today = services.time.Today().Iso();
  const std::string date = start.templateId.empty() ? today : start.date;
  // Looked up before the date check, so a day's challenge that was already opened keeps its board
  // after the day has passed.
  if (const auto earlier = services.runs.OfDaily(accountId, date)) {
    return earlier->level;
  }
  if (date != today) {
    throw Refusal(Status::Gone, "daily_closed", "Задача этого дня недоступна.");
  }
  return services.progress.BeginDaily(accountId, date);
}

Core::Level WeeklyBoard(Services& services, const Networking::RunStart& start) {
  const auto monday = Date::Parse(start.week);
  // Weeks are stored by their Monday, so another weekday is refused. The index counts from 1 and
  // is lowered by one for the lookup below.
  if (!monday || *monday != monday->Monday() || start.localIndex < 1 || start.localIndex > Networking::WeeklyLevels) {
    throw InvalidRequest();
  }
  const Date today = services.time.Today();
  // A week that begins on the 1st is open through the 14th and closed from the 15th.
  if (today < *monday || today >= monday->AddDays(WeeklyGraceDays)) {
    throw Refusal(Status::Gone, "week_closed", "Экспедиция этой недели недоступна.");
  }
  return services.weeklyBoards.Of(*monday).levels.at(start.localIndex - 1);
}

}  // namespace

Core::Level BoardFor(Services& services, const std::string& accountId, const Networking::RunStart& start) {
  if (start.kind == RunKind::Daily) {
    return DailyBoard(services, accountId, start);
  }
  if (start.kind == RunKind::Weekly) {
    return WeeklyBoard(services, start);
  }
  return services.progress.OpenLevel(accountId, start.kind, start.levelId);
}

}  // namespace Vusk::Server
