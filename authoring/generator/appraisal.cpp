/*
 * Scores boards with weighted points, where higher is better. RouteScore works from figures about
 * the ways to the end that were gathered beforehand. PlayScore replays the level's solution on a
 * packed board, counts what happens at each tap and takes points off for a poor layout. To see
 * which walls and ice matter, it replays the solution again with one cell at a time taken away.
 */
#include "authoring/generator/appraisal.hpp"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>

#include "base/lists.hpp"

namespace Vusk::Authoring {
namespace {

using Core::Level;
using Core::PackedBoard;
using Core::PackedPosition;
using Core::Point;

namespace Points {
constexpr int HalvedLuck = 3;
constexpr int DoubledRoutes = -4;
constexpr int Detour = 6;
constexpr int Temptation = 3;
constexpr int ChipTapped = 3;
constexpr int ChipMoved = 3;
constexpr int Combination = 2;
constexpr int RepeatedTap = -3;
constexpr int StartsAtHome = -4;
constexpr int UnusedLine = -5;
constexpr int BusyTerrain = 3;
constexpr int IdleTerrain = -1;
}  // namespace Points

/// More than this many of one good thing do not make a board better, only harder.
constexpr int Plenty = 3;

using ChipSet = std::bitset<Core::MaxChips>;

/// What happens while the level's solution is played.
struct Playthrough {
  ChipSet tapped;
  ChipSet moved;
  /// Taps to which several chips react.
  int combinations = 0;
  int repeatedTaps = 0;
  /// Turns at which another tap brings more chips home than the right one.
  int temptations = 0;
};

// The cell takes on the chip's mark before the lookup, so that a goal has to match by mark as well
// as by place.
int ChipsAtHome(const Level& level, PackedPosition position) {
  return static_cast<int>(std::ranges::count_if(level.chips, [&](const Core::Chip& chip) {
    Point cell = Core::PointOf(position.CellOf(chip.id));
    cell.mark = chip.mark;
    return Contains(level.goals, cell);
  }));
}

// Another tap must beat both the present count and the one after the right tap. With 1 chip at
// home now and 1 after the right tap, a tap that brings the count to 2 is tempting, and one that
// keeps it at 1 is not.
bool IsTempting(const Level& level, const PackedBoard& board, PackedPosition position, PackedPosition right) {
  const int toBeat = std::max(ChipsAtHome(level, position), ChipsAtHome(level, right));
  return std::ranges::any_of(
      level.chips, [&](const Core::Chip& chip) { return ChipsAtHome(level, board.Tap(position, chip.id)) > toBeat; });
}

Playthrough Play(const Level& level, const PackedBoard& board) {
  Playthrough play;
  PackedPosition position = board.Start();
  std::optional<int> previous;
  for (const int tap : level.solution) {
    Core::Reactions reactions;
    const PackedPosition next = board.Tap(position, tap, reactions);
    play.tapped.set(tap);
    for (int chip = 0; chip < board.ChipCount(); ++chip) {
      // Compared turn by turn, so a chip that leaves its cell and later comes back still counts as
      // moved.
      play.moved[chip] = play.moved[chip] || next.CellOf(chip) != position.CellOf(chip);
    }
    play.combinations += static_cast<int>(reactions.count > 1);
    play.repeatedTaps += static_cast<int>(previous == tap);
    play.temptations += static_cast<int>(IsTempting(level, board, position, next));
    previous = tap;
    position = next;
  }
  return play;
}

bool SolutionWins(const Level& level) {
  const PackedBoard board = PackedBoard::From(level).value();
  PackedPosition position = board.Start();
  for (const int tap : level.solution) {
    position = board.Tap(position, tap);
  }
  return board.IsWon(position);
}

/// A cell is busy when the solution does not work without it.
int TerrainScore(const Level& level, std::vector<Point> Level::* terrain) {
  const int cells = Count(level.*terrain);
  Level bare = level;
  int busy = 0;
  for (int index = 0; index < cells; ++index) {
    // Restored from the level each time, so that only one cell is missing. With 5 cells, 4 of them
    // busy, the score is 3 * 3 - 1 * 1 = 8.
    bare.*terrain = level.*terrain;
    (bare.*terrain).erase((bare.*terrain).begin() + index);
    busy += static_cast<int>(!SolutionWins(bare));
  }
  return Points::BusyTerrain * std::min(busy, Plenty) + Points::IdleTerrain * (cells - busy);
}

/// The rows or columns that lie outside the span of the chips and goals.
int UnusedLines(const Level& level, int Point::* axis) {
  // Needs at least one chip and one goal. On size 5, with chips in columns 1 to 3 and goals in 2
  // to 3, the result is 5 - 1 - 3 + 1 = 2, for columns 0 and 4.
  const auto [firstChip, lastChip] = std::ranges::minmax(level.chips, {}, axis);
  const auto [firstGoal, lastGoal] = std::ranges::minmax(level.goals, {}, axis);
  return level.size - 1 - std::max(lastChip.*axis, lastGoal.*axis) + std::min(firstChip.*axis, firstGoal.*axis);
}

}  // namespace

int RouteScore(const Ending& ending, int par) {
  // Both logarithms round up: a luck of 0.1 makes 4 halvings, and 3 routes make 2 doublings. With
  // par 6 and no detour that gives 3 * 4 - 4 * 2 = 4. There must be at least one route, since
  // count - 1 may not fall below zero.
  const int halvings = std::min(-std::ilogb(ending.routes.luck), 2 * par);
  const int doublings = std::bit_width(static_cast<std::uint64_t>(ending.routes.count - 1));
  return Points::HalvedLuck * halvings + Points::DoubledRoutes * doublings + (ending.detour ? Points::Detour : 0);
}

std::optional<int> PlayScore(const Level& level) {
  const PackedBoard board = PackedBoard::From(level).value();
  const Playthrough play = Play(level, board);
  // A chip that is neither tapped nor moved rules the board out, whatever its other points.
  if ((play.tapped | play.moved).count() < level.chips.size()) {
    return std::nullopt;
  }
  // One chip may start at home without penalty; three there cost 2 * 4 = 8 points.
  return Points::ChipTapped * static_cast<int>(play.tapped.count()) +
         Points::ChipMoved * static_cast<int>(play.moved.count()) +
         Points::Combination * std::min(play.combinations, Plenty) +
         Points::Temptation * std::min(play.temptations, Plenty) + Points::RepeatedTap * play.repeatedTaps +
         Points::StartsAtHome * std::max(0, ChipsAtHome(level, board.Start()) - 1) +
         Points::UnusedLine * (UnusedLines(level, &Point::r) + UnusedLines(level, &Point::c)) +
         TerrainScore(level, &Level::walls) + TerrainScore(level, &Level::ice);
}

}  // namespace Vusk::Authoring
