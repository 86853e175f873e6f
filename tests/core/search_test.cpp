#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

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
  std::deque<std::pair<BoardState, Path>> nodes = {{PuzzleEngine::Initial(level), {}}};
  std::set<std::string> seen = {PuzzleEngine::StateKey(nodes[0].first)};
  if (PuzzleEngine::IsWon(level, nodes[0].first)) {
    return {Path{}, 1, true};
  }
  for (int index = 0; index < Count(nodes) && Count(nodes) < maxVisited; ++index) {
    const auto& [state, path] = nodes[index];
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
  return {std::nullopt, Count(nodes), Count(nodes) < maxVisited};
}

/// A board with every rule mixed in. Its goals are where some taps lead, which leaves many with a locked chip
/// unwinnable.
Level RandomLevel(Picker& picker) {
  Level level{.size = MinBoardSize + picker.Next(5)};
  std::vector<Point> cells;
  for (int cell = 0; cell < level.size * level.size; ++cell) {
    cells.insert(cells.begin() + picker.Next(cell + 1), {cell / level.size, cell % level.size});
  }
  for (int chip = picker.Next(MaxChips); chip >= 0; --chip) {
    Chip& added = level.chips.emplace_back(Chip{cells[chip], 3 * chip});
    added.mark = picker.Next(4) / 3;
    added.kind = picker.Next(3) == 0 ? ChipKind::Pull : ChipKind::Push;
    added.locked = picker.Next(8) / 7;
  }
  level.walls = {cells.back()};
  level.ice.assign(cells.end() - 5, cells.end() - 1);

  BoardState state = PuzzleEngine::Initial(level);
  for (int tap = 0; tap < 12; ++tap) {
    state = PuzzleEngine::Step(level, state, 3 * picker.Next(Count(level.chips))).state;
  }
  level.goals.assign(state.chips.begin(), state.chips.end());
  return level;
}

/// The tap rule as the rule book states it, cell by cell, on whole states.
StepResult PlainStep(const Level& level, const BoardState& state, int chipId) {
  StepResult result{.state = state};
  const auto tapped = std::ranges::find(state.chips, chipId, &Chip::id);
  if (tapped == state.chips.end()) {
    return result;
  }
  const auto holds = [](const auto& cells, int r, int c) {
    return std::ranges::any_of(cells, [&](const Point& cell) { return cell.r == r && cell.c == c; });
  };
  const auto free = [&](int r, int c) {
    return Inside(level, {r, c}) && !holds(level.walls, r, c) && !holds(state.chips, r, c);
  };
  for (const auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    int target = -1;
    for (int distance = 1; distance < level.size && target < 0; ++distance) {
      const int r = tapped->r + distance * dr;
      const int c = tapped->c + distance * dc;
      if (!Inside(level, {r, c}) || holds(level.walls, r, c)) {
        break;
      }
      const auto found =
          std::ranges::find_if(state.chips, [&](const Chip& chip) { return chip.r == r && chip.c == c; });
      target = found == state.chips.end() ? -1 : static_cast<int>(found - state.chips.begin());
    }
    if (target < 0) {
      continue;
    }
    const Chip& before = state.chips[target];
    Chip& after = result.state.chips[target];
    if (before.locked != 0) {
      after.locked = 0;
      result.events.push_back({before.id, StepEventType::Unlock, {before.r, before.c}, {before.r, before.c}});
      continue;
    }
    const int sense = tapped->kind == ChipKind::Pull ? -1 : 1;
    int r = before.r + sense * dr;
    int c = before.c + sense * dc;
    if (!free(r, c)) {
      continue;
    }
    while (holds(level.ice, r, c) && free(r + sense * dr, c + sense * dc)) {
      r += sense * dr;
      c += sense * dc;
    }
    after.r = r;
    after.c = c;
    result.events.push_back({before.id, StepEventType::Move, {before.r, before.c}, {r, c}});
  }
  result.changed = !result.events.empty();
  return result;
}

/// The win condition as the rule book states it.
bool PlainIsWon(const Level& level, const BoardState& state) {
  std::map<std::pair<int, int>, int> goals;
  for (const Point& goal : level.goals) {
    goals[{goal.r, goal.c}] = goal.mark;
  }
  std::set<std::pair<int, int>> taken;
  return state.chips.size() == goals.size() && std::ranges::all_of(state.chips, [&](const Chip& chip) {
           const auto goal = goals.find({chip.r, chip.c});
           return chip.locked == 0 && taken.insert({chip.r, chip.c}).second && goal != goals.end() &&
                  goal->second == chip.mark;
         });
}

/// Crowded with ice and walls, so that slides are long and often blocked, with goals of two marks that repeat cells.
Level IcyLevel(Picker& picker) {
  Level level{.size = MinBoardSize + picker.Next(5)};
  for (int r = 0; r < level.size; ++r) {
    for (int c = 0; c < level.size; ++c) {
      const int ground = picker.Next(20);
      if (ground < 3) {
        level.walls.push_back({r, c});
      } else if (ground < 11) {
        level.ice.push_back({r, c});
      } else if (ground < 17 && Count(level.chips) < MaxChips) {
        Chip& chip = level.chips.emplace_back(Chip{{r, c, picker.Next(2)}, 20 - Count(level.chips)});
        chip.kind = picker.Next(2) == 0 ? ChipKind::Pull : ChipKind::Push;
        chip.locked = picker.Next(5) / 4;
      }
    }
  }
  return level;
}

TEST(Tap, AgreesWithThePlainRule) {
  Picker picker("taps");
  int slides = 0;
  int wins = 0;
  for (int round = 0; round < 400; ++round) {
    Level level = IcyLevel(picker);
    if (level.chips.empty()) {
      continue;
    }
    BoardState state = PuzzleEngine::Initial(level);
    for (int tap = 0; tap < 30; ++tap) {
      if (tap == 15) {
        level.goals.assign(state.chips.begin(), state.chips.end());
        // A later goal on a cell replaces the earlier one, and may ask for another mark.
        level.goals.push_back(level.goals[picker.Next(Count(level.goals))]);
        level.goals.back().mark = picker.Next(2);
      }
      const Chip& tapped = state.chips[picker.Next(Count(state.chips))];
      const StepResult expected = PlainStep(level, state, tapped.id);
      const StepResult actual = PuzzleEngine::Step(level, state, tapped.id);
      ASSERT_EQ(actual.state, expected.state) << ToJson(level) << " tapping " << tapped.id << " in " << ToJson(state);
      ASSERT_EQ(actual.events, expected.events) << ToJson(level) << " tapping " << tapped.id << " in " << ToJson(state);
      ASSERT_EQ(actual.changed, expected.changed);
      ASSERT_EQ(PuzzleEngine::IsWon(level, actual.state), PlainIsWon(level, actual.state)) << ToJson(level);
      slides += std::ranges::count_if(actual.events, [](const StepEvent& event) {
        return std::abs(event.to.r - event.from.r) + std::abs(event.to.c - event.from.c) > 1;
      });
      wins += PlainIsWon(level, actual.state) ? 1 : 0;
      state = actual.state;
    }
  }
  EXPECT_GT(slides, 100) << "the boards no longer slide chips far";
  EXPECT_GT(wins, 10) << "the boards are no longer won";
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
    ++(actual.solution ? solved : actual.complete ? hopeless : cutShort);
  }
  EXPECT_GT(std::min({solved, hopeless, cutShort}), 10) << "the boards no longer reach every kind of ending";
}

TEST(Solver, StartsFromTheGivenPositionAndHonoursItsBound) {
  Level level = Board("pp..o");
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

/// The race generator's proof search as the rule book states it.
std::optional<Path> PlainShortest(const Level& level, int depth, int maxVisited) {
  std::deque<std::pair<BoardState, Path>> queue = {{PuzzleEngine::Initial(level), {}}};
  if (PuzzleEngine::IsWon(level, queue[0].first)) {
    return Path{};
  }
  std::set<std::string> seen = {PuzzleEngine::StateKey(queue[0].first)};
  for (int index = 0; index < Count(queue); ++index) {
    if (Count(queue[index].second) >= depth) {
      continue;
    }
    for (const Chip& chip : queue[index].first.chips) {
      const StepResult step = PuzzleEngine::Step(level, queue[index].first, chip.id);
      if (!step.changed || seen.contains(PuzzleEngine::StateKey(step.state))) {
        continue;
      }
      Path path = queue[index].second;
      path.push_back(chip.id);
      if (PuzzleEngine::IsWon(level, step.state)) {
        return path;
      }
      if (Count(queue) >= maxVisited) {
        return std::nullopt;
      }
      seen.insert(PuzzleEngine::StateKey(step.state));
      queue.emplace_back(step.state, std::move(path));
    }
  }
  return std::nullopt;
}

TEST(Shortest, AgreesWithThePlainSearch) {
  Picker picker("shortest");
  int found = 0;
  int missed = 0;
  for (int round = 0; round < 600; ++round) {
    const Level level = RandomLevel(picker);
    const int depth = picker.Next(14);
    // Small bounds end many searches right at a win or a refusal.
    const int bound = picker.Next(round % 2 == 0 ? 40 : 400);
    const auto expected = PlainShortest(level, depth, bound);
    ASSERT_EQ(RaceGenerator::Shortest(level, depth, bound), expected)
        << ToJson(level) << " within " << depth << " taps and " << bound << " positions";
    ++(expected ? found : missed);
  }
  EXPECT_GT(std::min(found, missed), 30) << "the boards no longer reach both endings";
}

TEST(Shortest, StopsAtItsDepthAndItsBound) {
  Level level = Board("pp..o");
  level.goals.push_back({0, 0});
  EXPECT_EQ(RaceGenerator::Shortest(level, 3, 3), (Path{0, 0, 0})) << "the winning position needs no room";
  EXPECT_FALSE(RaceGenerator::Shortest(level, 3, 2));
  EXPECT_FALSE(RaceGenerator::Shortest(level, 2, 100));
  level.chips[1].c = 4;
  EXPECT_EQ(RaceGenerator::Shortest(level, 0, 0), Path{});
}

}  // namespace
}  // namespace Vusk::Core
