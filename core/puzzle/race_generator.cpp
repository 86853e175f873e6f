/*
 * Makes race boards by playing forwards: chips are scattered, tapped at random, and the goals are
 * put where they stop. A breadth-first search then checks that no shorter win exists. Create sends
 * one TaskMaker through the slots in order, and its picker and used keys carry over, so each board
 * depends on the draws made for earlier ones. Compare works on the players' totals alone.
 */
#include "core/puzzle/race_generator.hpp"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "base/text.hpp"
#include "core/puzzle/packed_board.hpp"
#include "core/puzzle/picker.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/search_tree.hpp"

namespace Vusk::Core {
namespace {

static_assert(std::accumulate(RaceGenerator::Pars.begin(), RaceGenerator::Pars.end(), 0) == RaceGenerator::ParTotal);

constexpr std::size_t MaxSeedLength = 128;
constexpr int FirstTaskId = 50001;
constexpr int MaxAttempts = 1800;
constexpr int ProofBound = 6000;
constexpr int SmallestSize = 4;
constexpr int FewestChips = 3;
constexpr int FirstParWithWall = 3;
/// One board in so many has a wall.
constexpr int WallOdds = 3;
/// One chip in so many may fall anywhere; the others line up with the first, so that taps reach them.
constexpr int StrayChipOdds = 4;

bool HoldsChip(const Level& level, const Point& cell) {
  return std::ranges::any_of(level.chips, [&](const Chip& chip) { return SameCell(chip, cell); });
}

void Describe(Level& level, int slot) {
  // Slot 0 gets id 50001 and local index 1; slot 11 gets 50012 and 12.
  level.id = FirstTaskId + slot;
  level.localIndex = slot + 1;
  level.chapter = "Гонка";
  level.title = fmt::format("Гонка · задача {}", level.localIndex);
  // The pars run from 1 to 4, and Russian uses the second form for 2, 3 and 4.
  level.subtitle =
      fmt::format("Ориентир {} {}. Ошибки учитываются в общем результате.", level.par, level.par == 1 ? "ход" : "хода");
}

/// Makes the tasks of one race. Every draw moves the picker on, so their order is part of what a seed means.
class TaskMaker {
 public:
  // Excluded keys start off the same set that collects the accepted boards, so a single insert
  // checks against both.
  TaskMaker(std::string_view seed, const std::vector<std::string>& excluded)
      : picker(seed), usedKeys(excluded.begin(), excluded.end()) {}

  Level CreateTask(int slot) {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
      // A failed attempt has already moved the picker on, so the next one draws different numbers.
      if (auto level = Attempt(RaceGenerator::Pars[slot])) {
        Describe(*level, slot);
        // An exception from here ends the whole race; it does not lead to another attempt.
        PuzzleEngine::Validate(*level);
        return std::move(*level);
      }
    }
    throw std::runtime_error(fmt::format("Race generation exhausted at stage {}", slot + 1));
  }

 private:
  /// Scatters chips, taps them `par` times and puts the goals where they end; kept when there is no shorter way.
  std::optional<Level> Attempt(int par) {
    Level level{.par = par};
    level.size = SmallestSize + picker.Next(2);
    ScatterChips(level);
    // The par is tested first, so a board of par 1 or 2 spends no draw on the wall. Swapping the
    // two tests would change the boards that a seed gives.
    if (par >= FirstParWithWall && picker.Next(WallOdds) == 0) {
      level.walls.push_back(DrawFreeCell(level));
    }

    // The board is packed before it has goals, which is enough because taps and position keys do
    // not read them.
    const auto end = Walk(PackedBoard::From(level).value(), par);
    if (!end) {
      return std::nullopt;
    }
    for (int chip = 0; chip < Count(level.chips); ++chip) {
      level.goals.push_back(PointOf(end->CellOf(chip)));
    }

    // The depth limit is the par itself. If a walk of 3 taps ends where 2 would do, the path found
    // has 2 ids and the board is dropped; a search that runs out of positions drops it too.
    auto path = RaceGenerator::Shortest(level, par, ProofBound);
    // The key is inserted last, so a board that fails the earlier tests does not use up its key.
    if (!path || Count(*path) != par || !usedKeys.insert(PuzzleEngine::Canonical(level)).second) {
      return std::nullopt;
    }
    // This is the path of the search, which may differ from the taps of the walk.
    level.solution = std::move(*path);
    return level;
  }

  void ScatterChips(Level& level) {
    const int chipCount = FewestChips + picker.Next(2);
    Point anchor;
    // Keeps the anchor off the edge: on size 4 its row and column are 1 or 2, on size 5 they are 1
    // to 3.
    anchor.r = 1 + picker.Next(level.size - 2);
    anchor.c = 1 + picker.Next(level.size - 2);
    level.chips.push_back({anchor});
    while (Count(level.chips) < chipCount) {
      // A cell that is already taken, the anchor's included, is drawn again, and the draws spent
      // on it still count.
      if (const Point cell = DrawChipCell(level.size, anchor); !HoldsChip(level, cell)) {
        level.chips.push_back({cell, Count(level.chips)});
      }
    }
  }

  Point DrawChipCell(int size, Point anchor) {
    Point cell = anchor;
    // Either branch costs three draws in all. A cell is a stray one time in four; otherwise it
    // shares the anchor's row or its column with equal chance.
    if (picker.Next(StrayChipOdds) == 0) {
      cell.r = picker.Next(size);
      cell.c = picker.Next(size);
    } else if (picker.Next(2) == 1) {
      cell.c = picker.Next(size);
    } else {
      cell.r = picker.Next(size);
    }
    return cell;
  }

  Point DrawFreeCell(const Level& level) {
    // Cells are listed row by row, so a drawn index names the same cell each time. At least 12 of
    // the 16 cells on the smallest board are free, so the bound is never 0.
    std::vector<Point> free;
    for (int row = 0; row < level.size; ++row) {
      for (int column = 0; column < level.size; ++column) {
        if (!HoldsChip(level, {row, column})) {
          free.push_back({row, column});
        }
      }
    }
    return free[picker.Next(Count(free))];
  }

  /// Random taps that never come back to an earlier position; nothing at a dead end.
  std::optional<PackedPosition> Walk(const PackedBoard& board, int taps) {
    PackedPosition position = board.Start();
    std::vector<PositionKey> seen;
    std::vector<PackedPosition> choices;
    for (int tap = 0; tap < taps; ++tap) {
      // The current position is recorded before its taps are tried, so a tap that changes nothing
      // is rejected like any other return.
      seen.push_back(board.Key(position));
      choices.clear();
      for (int chip = 0; chip < board.ChipCount(); ++chip) {
        // Results are compared with `seen` but not with each other: two chips that lead to the
        // same position give it two places in the draw.
        if (const PackedPosition next = board.Tap(position, chip); !Contains(seen, board.Key(next))) {
          choices.push_back(next);
        }
      }
      if (choices.empty()) {
        return std::nullopt;
      }
      // A single choice still costs a draw.
      position = choices[picker.Next(Count(choices))];
    }
    return position;
  }

  Picker picker;
  std::set<std::string> usedKeys;
};

}  // namespace

std::vector<Level> RaceGenerator::Create(std::string_view seed, const std::vector<std::string>& excluded) {
  if (seed.empty() || Utf16Length(seed) > MaxSeedLength) {
    throw std::invalid_argument("Invalid race seed");
  }
  TaskMaker maker(seed, excluded);
  std::vector<Level> tasks;
  tasks.reserve(TaskCount);
  for (int slot = 0; slot < TaskCount; ++slot) {
    tasks.push_back(maker.CreateTask(slot));
  }
  return tasks;
}

std::optional<std::vector<int>> RaceGenerator::Shortest(const Level& level, int depth, int maxVisited) {
  const auto board = PackedBoard::From(level);
  if (!board) {
    return std::nullopt;
  }
  // Expand tests only the positions it adds, so the start needs its own check.
  if (board->IsWon(board->Start())) {
    return std::vector<int>{};
  }

  // The start always has a place, and a winning position needs none.
  const int room = std::max(maxVisited, 1);
  SearchTree tree;
  tree.Reset(board->Start(), board->Key(board->Start()));
  // Nodes are expanded in the order they were added, so depth never falls along the way and the
  // first win is a shortest one. A node's number equals the count of positions before it: with
  // room for 6000, a win numbered 6000 is accepted and 6001 is not.
  for (int node = 0; node < tree.Size() && tree.Size() <= room && tree.DepthOf(node) < depth; ++node) {
    if (const auto won = tree.Expand(*board, node); won && *won <= room) {
      return tree.PathTo(*won, level.chips);
    }
  }
  return std::nullopt;
}

int RaceGenerator::Compare(int completedA, int movesA, std::int64_t elapsedA, int completedB, int movesB,
                           std::int64_t elapsedB) {
  const bool finishedA = completedA == TaskCount;
  const bool finishedB = completedB == TaskCount;
  if (finishedA != finishedB) {
    return finishedA ? 0 : 1;
  }
  // Time matters only when moves are equal: 30 moves in 90000 beat 31 moves in 60000.
  const auto order = std::tie(movesA, elapsedA) <=> std::tie(movesB, elapsedB);
  // Two unfinished races have no winner, however their moves compare.
  if (!finishedA || order == 0) {
    return NoWinner;
  }
  return order < 0 ? 0 : 1;
}

}  // namespace Vusk::Core
