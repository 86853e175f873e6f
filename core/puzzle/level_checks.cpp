// What makes a level playable. Cells are compared as they are, never through a key, so no coordinate can overflow.
#include <algorithm>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>

#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Core {
namespace {

void Require(bool condition, const char* problem) {
  if (!condition) {
    throw std::invalid_argument(problem);
  }
}

// Marks are ignored: two points on one cell count as a repeat even if their marks differ. emplace
// reports false for a pair already in the set, which ends the search.
bool DistinctCells(const std::vector<Point>& points) {
  std::set<std::pair<int, int>> cells;
  return std::ranges::all_of(points, [&](const Point& point) { return cells.emplace(point.r, point.c).second; });
}

bool AllInside(const Level& level, const auto& points) {
  return std::ranges::all_of(points, [&](const Point& point) { return Inside(level, point); });
}

bool OnWall(const Level& level, const Point& cell) {
  return std::ranges::any_of(level.walls, [&](const Point& wall) { return SameCell(wall, cell); });
}

bool AnyOnWall(const Level& level, const std::vector<Point>& points) {
  return std::ranges::any_of(points, [&](const Point& point) { return OnWall(level, point); });
}

bool ValidMark(const Point& point) {
  return point.mark >= 0 && point.mark <= MaxMark;
}

void CheckChips(const Level& level) {
  for (std::size_t index = 0; index < level.chips.size(); ++index) {
    const Chip& chip = level.chips[index];
    Require(
        chip.id >= 0 && IsOneOf(chip.kind, {ChipKind::Push, ChipKind::Pull}) && (chip.locked == 0 || chip.locked == 1),
        "Invalid chip");
    // Looking only at earlier chips tests each pair once. A repeated id is refused here too, with
    // the same message as a shared cell.
    const bool clashes = std::ranges::any_of(std::span(level.chips).first(index), [&](const Chip& earlier) {
      return earlier.id == chip.id || SameCell(earlier, chip);
    });
    Require(!clashes && !OnWall(level, chip), "Overlapping chips");
  }
}

void CheckMarks(const Level& level) {
  Require(std::ranges::all_of(level.chips, ValidMark), "Invalid chip mark");
  Require(std::ranges::all_of(level.goals, ValidMark), "Invalid goal mark");
  // Compares the marks as multisets, whatever their order: chips marked 0, 1, 1 fit goals marked
  // 1, 0, 1 but not 0, 0, 1.
  Require(std::ranges::is_permutation(level.chips, level.goals, {}, &Point::mark, &Point::mark),
          "Mismatched goal marks");
}

}  // namespace

// Throws std::invalid_argument for the first rule that fails. Chips and goals may stand on ice,
// and a chip may start on a goal; walls must be free of all three. The solution is not played
// through here.
void PuzzleEngine::Validate(const Level& level) {
  Require(level.size >= MinBoardSize && level.size <= MaxBoardSize, "Invalid size");
  Require(!level.chips.empty() && level.chips.size() <= MaxChips, "Invalid chips");
  Require(DistinctCells(level.walls) && DistinctCells(level.ice), "Duplicate terrain");
  Require(AllInside(level, level.chips) && AllInside(level, level.goals) && AllInside(level, level.walls) &&
              AllInside(level, level.ice),
          "Invalid coordinate");
  CheckChips(level);
  Require(level.goals.size() == level.chips.size() && DistinctCells(level.goals), "Invalid goals");
  Require(!AnyOnWall(level, level.goals), "Goal on wall");
  CheckMarks(level);
  Require(!AnyOnWall(level, level.ice), "Ice overlaps wall");
}

// Turns only std::invalid_argument into false; other exceptions pass through.
bool PuzzleEngine::IsValid(const Level& level) {
  try {
    Validate(level);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// The state must list the level's chips in the level's order with the same id, kind and mark; cell
// and lock may differ. Those are checked by putting the state's chips into a copy of the level and
// validating it again. The result does not tell whether the position can be reached by play.
bool PuzzleEngine::IsPlayable(const Level& level, const BoardState& state) {
  const auto sameChip = [](const Chip& start, const Chip& now) {
    return start.id == now.id && start.kind == now.kind && start.mark == now.mark;
  };
  if (!IsValid(level) || !std::ranges::equal(level.chips, state.chips, sameChip)) {
    return false;
  }
  Level position = level;
  position.chips = state.chips;
  return IsValid(position);
}

}  // namespace Vusk::Core
