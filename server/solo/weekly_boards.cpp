/*
 * Makes the event of a week from its Monday and keeps it. The week's number picks the theme and
 * the level ids, and the stages set the difficulty of each board. The first request generates the
 * boards and stores them as JSON; later ones read that copy, so changing the tables below affects
 * only weeks not yet made.
 */
#include "server/solo/weekly_boards.hpp"

#include <array>

#include <fmt/format.h>

#include "authoring/generator/board_generator.hpp"
#include "base/lists.hpp"
#include "server/server_time.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server {
namespace {

using Authoring::Mechanic;
using Networking::WeeklyLevels;

constexpr int DaysPerWeek = 7;
/// The game tells levels apart by id alone, so an id comes round again only after this many weeks.
constexpr int WeeksOfIds = 100;

struct Theme {
  const char* title;
  const char* subtitle;
  /// On every board of the week.
  Mechanic main;
  /// Joins it on the later boards.
  Mechanic second;
};

// Weeks take the themes in turn by position, so adding, removing or moving one changes the theme
// of weeks still to be made.
constexpr std::array Themes = {
    Theme{"Каменный перевал", "Стены держат фишки и открывают обходные пути", Mechanic::Walls, Mechanic::Marks},
    Theme{"Ледяной пролив", "Один толчок уносит далеко", Mechanic::Ice, Mechanic::Walls},
    Theme{"Старая якорная стоянка", "Сначала сними цепи, потом веди фишки домой", Mechanic::Chains, Mechanic::Ice},
    Theme{"Магнитная бухта", "Одни фишки толкают, другие зовут к себе", Mechanic::Pull, Mechanic::Walls},
    Theme{"Сигнальные огни", "У каждой фишки своё гнездо", Mechanic::Marks, Mechanic::Pull},
};

struct Stage {
  int size;
  int chips;
  int par;
  bool withSecondMechanic;
};

// One row for each board in playing order, from size 4 with 3 chips and par 3 up to size 6 with 5
// chips and par 8. The second mechanic joins from the sixth board.
constexpr std::array<Stage, WeeklyLevels> Stages = {{{4, 3, 3, false},
                                                     {5, 3, 3, false},
                                                     {5, 3, 4, false},
                                                     {5, 4, 4, false},
                                                     {5, 4, 5, false},
                                                     {5, 4, 5, true},
                                                     {5, 4, 6, true},
                                                     {6, 4, 6, true},
                                                     {6, 4, 7, true},
                                                     {6, 5, 8, true}}};

// Both ends of the par range are the stage's par, so the request asks for exactly that difficulty.
Core::Level MakeBoard(const std::string& seed, const Theme& theme, const Stage& stage) {
  Authoring::BoardRequest request{
      .size = stage.size, .chips = stage.chips, .mechanics = {theme.main}, .minPar = stage.par, .maxPar = stage.par};
  if (stage.withSecondMechanic) {
    request.mechanics.insert(theme.second);
  }
  return Authoring::GenerateBoard(seed, request);
}

Networking::WeeklyEvent MakeWeek(const Date& monday) {
  // Mondays are seven days apart, so the quotient grows by one each week and moves the theme and
  // the block of ids forward.
  const auto number = static_cast<std::size_t>(monday.DayNumber() / DaysPerWeek);
  const Theme& theme = Themes[number % Themes.size()];
  // The event ends when the next Monday's game day starts, though BoardFor still opens its boards
  // for some days after that.
  Networking::WeeklyEvent week{.id = monday.Iso(),
                               .title = theme.title,
                               .subtitle = theme.subtitle,
                               .endsAt = monday.AddDays(DaysPerWeek).GameDayStart()};
  for (const Stage& stage : Stages) {
    // Counted before the new level is added, so the first board gets 1. The reference below is
    // used only within this pass, as a later append may move the levels.
    const int index = Count(week.levels) + 1;
    Core::Level& level = week.levels.emplace_back(MakeBoard(fmt::format("weekly:{}:{}", week.id, index), theme, stage));
    // Each week takes a block of ten ids. With a remainder of 23, board 4 gets 60000 + 230 + 3 =
    // 60233, and the highest, with remainder 99 and board 10, is 60999.
    level.id = WeeklyBoards::FirstLevelId + static_cast<int>(number % WeeksOfIds) * WeeklyLevels + index - 1;
    level.title = fmt::format("{} · {}", theme.title, index);
    level.subtitle = theme.subtitle;
    level.chapter = theme.title;
    // Recording a weekly solution reads the week and the index back from these two fields.
    level.eventId = week.id;
    level.localIndex = index;
  }
  return week;
}

}  // namespace

WeeklyBoards::WeeklyBoards(Database& storage, const ServerTime& serverTime) : database(storage), time(serverTime) {
  database.Migrate("weekly boards", {"CREATE TABLE weeks (monday TEXT PRIMARY KEY, json TEXT NOT NULL) STRICT"});
}

Networking::WeeklyEvent WeeklyBoards::Current() {
  return Of(time.Today().Monday());
}

// Expects a Monday, since the date is the key as it stands: another weekday would get a row and
// boards of its own.
Networking::WeeklyEvent WeeklyBoards::Of(const Date& monday) {
  if (const auto json = database.Value<std::string>("SELECT json FROM weeks WHERE monday = ?", monday.Iso())) {
    return FromStored<Networking::WeeklyEvent>(*json);
  }
  Networking::WeeklyEvent week = MakeWeek(monday);
  // week.id is the same ISO date that the lookup above uses, so the next call finds this row.
  database.Run("INSERT INTO weeks VALUES (?, ?)", week.id, ToJson(week));
  return week;
}

}  // namespace Vusk::Server
