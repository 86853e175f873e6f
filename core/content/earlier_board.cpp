/*
 * Copies a board out of a level into its stored record and back, and compares two such records as
 * puzzles. The comparison works on sorted copies, so neither record is changed.
 */
#include "core/content/earlier_board.hpp"

#include <algorithm>
#include <tuple>

namespace Vusk::Core {
namespace {

// An empty kind counts as a push chip, so a board written without kinds equals the same board with
// them filled in. Chips that share an id are ordered by their other fields, which keeps the result
// independent of the input order.
std::vector<Chip> ById(std::vector<Chip> chips) {
  for (Chip& chip : chips) {
    if (chip.kind.empty()) {
      chip.kind = ChipKind::Push;
    }
  }
  std::ranges::sort(
      chips, {}, [](const Chip& chip) { return std::tie(chip.id, chip.r, chip.c, chip.mark, chip.kind, chip.locked); });
  return chips;
}

std::vector<Point> InOrder(std::vector<Point> cells) {
  std::ranges::sort(cells, {}, [](const Point& cell) { return std::tie(cell.r, cell.c, cell.mark); });
  return cells;
}

}  // namespace

EarlierBoard BoardOf(const Level& level) {
  return {.levelId = level.id,
          .size = level.size,
          .par = level.par,
          .chips = level.chips,
          .goals = level.goals,
          .walls = level.walls,
          .ice = level.ice,
          .solution = level.solution};
}

// The level arrives by value, so the caller's own stays as it was. The id is not taken from the
// board: the caller must pair the two.
Level OnBoard(Level level, const EarlierBoard& board) {
  level.size = board.size;
  level.par = board.par;
  level.chips = board.chips;
  level.goals = board.goals;
  level.walls = board.walls;
  level.ice = board.ice;
  level.solution = board.solution;
  return level;
}

bool SameBoard(const EarlierBoard& a, const EarlierBoard& b) {
  return a.levelId == b.levelId && a.size == b.size && a.par == b.par && ById(a.chips) == ById(b.chips) &&
         InOrder(a.goals) == InOrder(b.goals) && InOrder(a.walls) == InOrder(b.walls) &&
         InOrder(a.ice) == InOrder(b.ice);
}

}  // namespace Vusk::Core
