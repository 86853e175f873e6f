/*
 * Holds the puzzle solver to a slow, obvious breadth-first search. Random boards go through both,
 * and the solution, the number of visited states and the completeness flag must all match. Small
 * hand-made boards then pin down the limits on visited states and on depth, where `Solve` and
 * `RaceGenerator::Shortest` treat the winning state differently.
 */
#include <deque>

#include <gtest/gtest.h>

#include "base/lists.hpp"
#include "base/record.hpp"
#include "core/puzzle/picker.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"
#include "tests/core/fixtures.hpp"

namespace Vusk::Core {
namespace {

using Path = std::vector<int>;
using Testing::Board;

/// The search in its plainest form, on whole states and text keys: what the packed one must agree with.
SolveResult PlainSolve(const Level& level, int maxVisited) {
  // A deque, because appending at its end leaves references to its elements valid. The loop below
  // holds references to a node's state and path while adding new nodes; in a vector they could
  // dangle.
  std::deque<std::pair<BoardState, Path>> nodes = {{PuzzleEngine::Initial(level), {}}};
  std::set<std::string> seen = {PuzzleEngine::StateKey(nodes[0].first)};
  if (PuzzleEngine::IsWon(level, nodes[0].first)) {
    return {Path{}, 1, true};
  }
  // The bound is tested between nodes, not between chips, so expanding one node may take the count
  // past it. The solver under test has to overshoot in the same way to report equal counts.
  for (int index = 0; index < Count(nodes) && Count(nodes) < maxVisited; ++index) {
    const auto& [state, path] = nodes[index];
    // Chips are tried in stored order, which settles which of several equally short solutions is
    // found first. The comparison is on the exact path, so that order matters.
    for (const Chip& chip : state.chips) {
      const BoardState next = PuzzleEngine::Step(level, state, chip.id).state;
      if (!seen.insert(PuzzleEngine::StateKey(next)).second) {
        continue;
      }
      nodes.emplace_back(next, path).second.push_back(chip.id);
      if (PuzzleEngine::IsWon(level, next)) {
        return {nodes.back().second, Count(nodes), true};
      }
    }
  }
  // Running out of states just as the count reaches the bound is reported as incomplete.
  return {std::nullopt, Count(nodes), Count(nodes) < maxVisited};
}

/// A board with every rule mixed in. Its goals are where some taps lead, which leaves many with a locked chip
/// unwinnable.
Level RandomLevel(Picker& picker) {
  Level level{.size = MinBoardSize + picker.Next(5)};
  std::vector<Point> cells;
  for (int cell = 0; cell < level.size * level.size; ++cell) {
    // Inserting each cell at a random place shuffles the board and keeps the cells distinct.
    cells.insert(cells.begin() + picker.Next(cell + 1), {cell / level.size, cell % level.size});
  }
  for (int chip = picker.Next(MaxChips); chip >= 0; --chip) {
    // Ids are multiples of three in falling order, so code that mistakes an id for an index gives
    // a wrong answer here.
    Chip& added = level.chips.emplace_back(Chip{cells[chip], 3 * chip});
    added.mark = picker.Next(4) / 3;
    added.kind = picker.Next(3) == 0 ? ChipKind::Pull : ChipKind::Push;
    added.locked = picker.Next(8) / 7;
  }
  level.walls = {cells.back()};
  // Four ice cells next to the wall at the back of the shuffled list, while chips are taken from
  // the front.
  level.ice.assign(cells.end() - 5, cells.end() - 1);

  BoardState state = PuzzleEngine::Initial(level);
  for (int tap = 0; tap < 12; ++tap) {
    state = PuzzleEngine::Step(level, state, 3 * picker.Next(Count(level.chips))).state;
  }
  // Only the position part of each chip is copied into the goals.
  level.goals.assign(state.chips.begin(), state.chips.end());
  return level;
}

TEST(Solver, AgreesWithThePlainSearch) {
  Picker picker("solver");
  int solved = 0;
  int hopeless = 0;
  int cutShort = 0;
  for (int round = 0; round < 300; ++round) {
    const Level level = RandomLevel(picker);
    const int bound = 1 + picker.Next(400);
    const SolveResult expected = PlainSolve(level, bound);
    const SolveResult actual = PuzzleEngine::Solve(level, PuzzleEngine::Initial(level), bound);
    ASSERT_EQ(std::tie(actual.solution, actual.visited, actual.complete),
              std::tie(expected.solution, expected.visited, expected.complete))
        << ToJson(level);
    // The conditional picks which counter to increase: solved, searched to the end without a
    // solution, or stopped by the bound.
    ++(actual.solution ? solved : actual.complete ? hopeless : cutShort);
  }
  EXPECT_GT(std::min({solved, hopeless, cutShort}), 10) << "the boards no longer reach every kind of ending";
}

TEST(Solver, StartsFromTheGivenPositionAndHonoursItsBound) {
  Level level = Board("pp..o");
  // The second goal lies under a chip, where the drawing has room for one character only.
  level.goals.push_back({0, 0});
  const struct {
    const char* position;
    int bound;
    SolveResult expected;
  } cases[] = {
      {"pp...", 100, {Path{0, 0, 0}, 4, true}},    {"pp...", 3, {std::nullopt, 3, false}},
      {"pp...", 1, {std::nullopt, 1, false}},      {"p...p", 1, {Path{}, 1, true}},
      {"p..../.p...", 2, {std::nullopt, 1, true}},
  };
  for (const auto& [position, bound, expected] : cases) {
    const SolveResult actual = PuzzleEngine::Solve(level, {Board(position).chips}, bound);
    EXPECT_EQ(std::tie(actual.solution, actual.visited, actual.complete),
              std::tie(expected.solution, expected.visited, expected.complete))
        << position << " within " << bound;
  }
}

TEST(Shortest, StopsAtItsDepthAndItsBound) {
  Level level = Board("pp..o");
  level.goals.push_back({0, 0});
  EXPECT_EQ(RaceGenerator::Shortest(level, 3, 3), (Path{0, 0, 0})) << "the winning position needs no room";
  // The limits are depth, then states. The three states before the win must fit, so 3 is enough
  // and 2 is not.
  EXPECT_FALSE(RaceGenerator::Shortest(level, 3, 2));
  EXPECT_FALSE(RaceGenerator::Shortest(level, 2, 100));
  level.chips[1].c = 4;
  // Both goals are now covered at the start: an empty path, which differs from no solution, even
  // with both limits at zero.
  EXPECT_EQ(RaceGenerator::Shortest(level, 0, 0), Path{});
}

}  // namespace
}  // namespace Vusk::Core
