// The text keys of positions and levels. They are stored and exchanged with the server, so no byte may change.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/text.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Core {
namespace {

constexpr int QuarterTurns = 4;
constexpr int SymmetryCount = 2 * QuarterTurns;

/// One of the eight ways to lay a board down: some quarter turns, from the fifth on after a mirror.
struct Symmetry {
  int index = 0;
  int size = 0;

  /// "row,column" of the transformed cell. Counts in 64 bits, as the level may never have been validated.
  [[nodiscard]] std::string PointKey(const Point& point) const {
    const std::int64_t last = std::int64_t{size} - 1;
    std::int64_t row = point.r;
    std::int64_t column = index >= QuarterTurns ? last - point.c : point.c;
    for (int turn = 0; turn < index % QuarterTurns; ++turn) {
      row = std::exchange(column, last - row);
    }
    return std::to_string(row) + ',' + std::to_string(column);
  }
};

std::string MarkKey(const Point& point) {
  return point.mark == 0 ? "" : '#' + std::to_string(point.mark);
}

std::string ChipPrefix(const Chip& chip) {
  return std::string{chip.Pulls() ? 'm' : 'p', chip.locked != 0 ? '1' : '0'} + MarkKey(chip);
}

template <class Item, class Describe>
std::string SortedList(const std::vector<Item>& items, std::string_view separator, Describe describe) {
  std::vector<std::string> entries(items.size());
  std::ranges::transform(items, entries.begin(), describe);
  std::ranges::sort(entries);
  return Join(entries, separator);
}

std::string ChipList(const std::vector<Chip>& chips, std::string_view separator, Symmetry symmetry) {
  return SortedList(chips, separator,
                    [&](const Chip& chip) { return ChipPrefix(chip) + ':' + symmetry.PointKey(chip); });
}

std::string LevelKey(const Level& level, Symmetry symmetry) {
  const auto terrain = [&](const Point& cell) { return symmetry.PointKey(cell); };
  const auto goal = [&](const Point& cell) { return symmetry.PointKey(cell) + MarkKey(cell); };
  return Join({std::to_string(level.size), ChipList(level.chips, ";", symmetry), SortedList(level.goals, ";", goal),
               SortedList(level.walls, ";", terrain), SortedList(level.ice, ";", terrain)},
              "|");
}

}  // namespace

std::string PuzzleEngine::StateKey(const BoardState& state) {
  return ChipList(state.chips, "|", Symmetry{});
}

std::string PuzzleEngine::Canonical(const Level& level) {
  std::string smallest = LevelKey(level, {0, level.size});
  for (int index = 1; index < SymmetryCount; ++index) {
    smallest = std::min(smallest, LevelKey(level, {index, level.size}));
  }
  return smallest;
}

}  // namespace Vusk::Core
