/*
 * Judges a level by playing it: the stored solution is replayed tap by tap, the hint solver is run
 * from the start, and each named rule is taken away in turn to see whether the shortest win
 * changes. ExpectSoundBoard checks validity first and stops there on failure, since the later
 * steps replay and search the board. The counting function walks positions breadth first and adds
 * up, per position, how many tap sequences reach it and how likely random taps are to do so.
 */
#include "tests/content/board_rules.hpp"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "authoring/generator/mechanic.hpp"
#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"
#include "core/puzzle/search_tree.hpp"

namespace Vusk::Testing {
namespace {

using Core::Level;
using Core::PackedPosition;
using Core::PuzzleEngine;

constexpr int HintBound = 20000;

bool SolutionWins(const Level& level) {
  Core::BoardState state = PuzzleEngine::Initial(level);
  for (const int chip : level.solution) {
    state = PuzzleEngine::Step(level, state, chip).state;
  }
  return PuzzleEngine::IsWon(level, state);
}

// The cell a chip left takes on the chip's own mark before it is looked up among the goals, so
// leaving a goal of another mark does not count.
bool LeavesGoal(const Level& level, PackedPosition from, PackedPosition to) {
  for (int chip = 0; chip < Count(level.chips); ++chip) {
    if (from.CellOf(chip) != to.CellOf(chip)) {
      Core::Point left = Core::PointOf(from.CellOf(chip));
      left.mark = level.chips[chip].mark;
      if (Contains(level.goals, left)) {
        return true;
      }
    }
  }
  return false;
}

void ExpectTruePar(const Level& level) {
  EXPECT_EQ(Count(level.solution), level.par);
  EXPECT_TRUE(SolutionWins(level));
  const Core::SolveResult hint = PuzzleEngine::Solve(level, PuzzleEngine::Initial(level), HintBound);
  ASSERT_TRUE(hint.solution);
  EXPECT_EQ(Count(*hint.solution), level.par);
}

// Taking a rule away must remove exactly that one from the rules found on the board. The plainer
// board may then be unsolved or won sooner, but a shortest win of the same length means the rule
// is idle.
void ExpectMechanicsMatter(const Level& level) {
  EXPECT_EQ(level.requiredRules, Core::RulesOf(level));
  for (const std::string& rule : level.requiredRules) {
    const Level plainer = Authoring::Without(level, Authoring::MechanicNamed(rule).value());
    EXPECT_EQ(Count(Core::RulesOf(plainer)), Count(level.requiredRules) - 1) << rule;
    const auto shortest = Core::RaceGenerator::Shortest(plainer, level.par, std::numeric_limits<int>::max());
    EXPECT_TRUE(!shortest || Count(*shortest) < level.par) << rule << " changes nothing";
  }
}

}  // namespace

void ExpectSoundBoard(const Level& level) {
  ASSERT_TRUE(PuzzleEngine::IsValid(level));
  EXPECT_FALSE(Core::HidesAGoal(level)) << "a goal starts under a chip that does not suit it";
  ExpectTruePar(level);
  ExpectMechanicsMatter(level);
  // Boards of par 1 to 3 are exempt, as few taps are easily guessed. A luck of 0 would mean that
  // the count met no win at par. Two effective taps, then four with one winning, give 1/2 * 1/4 =
  // 0.125, which is too lucky.
  if (level.par >= 4) {
    const double luck = CountShortestSolutions(level).luck;
    EXPECT_GT(luck, 0);
    EXPECT_LE(luck, 0.1);
  }
}

bool EveryChipTakesPart(const Level& level) {
  std::vector<bool> tookPart(level.chips.size());
  Core::BoardState state = PuzzleEngine::Initial(level);
  for (const int chip : level.solution) {
    tookPart.at(chip) = true;
    const Core::BoardState next = PuzzleEngine::Step(level, state, chip).state;
    for (std::size_t other = 0; other < next.chips.size(); ++other) {
      const Core::Chip& before = state.chips[other];
      const Core::Chip& after = next.chips[other];
      // The entry is found by the chip's id, while before and after are paired by their place in
      // the state. A tapped chip counts even if it stays where it is.
      tookPart.at(after.id) = tookPart.at(after.id) || before.r != after.r || before.c != after.c;
    }
    state = next;
  }
  return std::ranges::all_of(tookPart, [](bool took) { return took; });
}

ShortestSolutions CountShortestSolutions(const Level& level) {
  const Core::PackedBoard board = Core::PackedBoard::From(level).value();
  Core::SearchTree tree;
  tree.Reset(board.Start(), board.Key(board.Start()));
  // The start is reached in one way, the empty one, with certainty. The other nodes start from
  // zeros and gather their sums from their parents.
  std::vector<ShortestSolutions> ways{{.all = 1, .withoutDetour = 1, .luck = 1}};
  ShortestSolutions wins;
  std::vector<PackedPosition> choices;

  // Nodes are visited in the order they were added, so a node's sums are complete before they are
  // passed on. Nodes at depth par are not expanded.
  for (int node = 0; node < tree.Size() && tree.DepthOf(node) < level.par; ++node) {
    const PackedPosition position = tree.PositionOf(node);
    // The choices are gathered before any is followed, because luck is divided by their final
    // number. Taps that change nothing are left out of it.
    choices.clear();
    for (int chip = 0; chip < board.ChipCount(); ++chip) {
      if (const PackedPosition next = board.Tap(position, chip); next != position) {
        choices.push_back(next);
      }
    }
    for (const PackedPosition next : choices) {
      const int child = tree.Add(next, board.Key(next), node, 0).node;
      // The resize comes before onward is bound, since growing the vector may move its elements.
      ways.resize(tree.Size());
      // A position already known at this depth or a lesser one is no step forward on a shortest
      // path, so nothing is added to it.
      if (tree.DepthOf(child) > tree.DepthOf(node)) {
        ShortestSolutions& onward = board.IsWon(next) ? wins : ways[child];
        onward.all += ways[node].all;
        onward.withoutDetour += LeavesGoal(level, position, next) ? 0 : ways[node].withoutDetour;
        onward.luck += ways[node].luck / Count(choices);
      }
    }
  }
  return wins;
}

}  // namespace Vusk::Testing
