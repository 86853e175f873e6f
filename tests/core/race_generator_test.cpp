/*
 * Holds the race generator to exact boards for one seed, to rules that its boards must keep over
 * many rounds, and to its limits on seeds. The rounds feed the boards shown so far back into
 * Create and check the new ones with the engine. The last test covers the choice of a winner.
 */
#include "core/puzzle/race_generator.hpp"

#include <cstdint>

#include <gtest/gtest.h>

#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"
#include "core/puzzle/picker.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "tests/core/fixtures.hpp"

namespace Vusk::Core {
namespace {

using Cells = std::vector<Point>;

Cells ChipCells(const Level& level) {
  return {level.chips.begin(), level.chips.end()};
}

TEST(Race, IsTheSameOnEveryDevice) {
  const std::vector<Level> race = RaceGenerator::Create("test");
  ASSERT_EQ(Count(race), RaceGenerator::TaskCount);

  const Level& first = race[0];
  EXPECT_EQ(std::pair(first.id, first.size), std::pair(50001, 5));
  EXPECT_EQ(ChipCells(first), (Cells{{2, 3}, {1, 3}, {0, 3}}));
  EXPECT_EQ(first.goals, (Cells{{3, 3}, {1, 3}, {0, 3}}));
  // Solutions list the ids of the chips to tap. Tapping chip 1 at 1,3 pushes chip 0 from 2,3 to
  // 3,3, while chip 2 above is held at the edge, which covers the three goals.
  EXPECT_EQ(first.solution, std::vector{1});
  EXPECT_EQ(first.subtitle, "Ориентир 1 ход. Ошибки учитываются в общем результате.");

  const Level& seventh = race[6];
  EXPECT_EQ(std::pair(seventh.id, seventh.size), std::pair(50007, 5));
  EXPECT_EQ(ChipCells(seventh), (Cells{{2, 3}, {3, 3}, {3, 0}}));
  EXPECT_EQ(seventh.walls, (Cells{{2, 1}}));
  EXPECT_EQ(seventh.solution, (std::vector{0, 1, 1}));

  const Level& last = race[11];
  EXPECT_EQ(std::pair(last.id, last.size), std::pair(50012, 4));
  EXPECT_EQ(ChipCells(last), (Cells{{2, 2}, {3, 2}, {1, 0}, {3, 0}}));
  EXPECT_EQ(last.solution, (std::vector{1, 1, 3, 2}));
  EXPECT_EQ(last.title, "Гонка · задача 12");
}

TEST(Race, HasNewBoardsThatTakeExactlyTheirPar) {
  std::vector<std::string> shown;
  for (int round = 0; round < 10; ++round) {
    // The seed stays the same in each round, so only the growing list of shown boards makes the
    // ten races differ.
    for (const Level& level : RaceGenerator::Create("one seed", shown)) {
      EXPECT_EQ(level.par, RaceGenerator::Pars.at(level.localIndex - 1));
      EXPECT_EQ(Count(level.solution), level.par);
      EXPECT_EQ(PuzzleEngine::Solve(level, PuzzleEngine::Initial(level), 20000).solution, level.solution);
      EXPECT_LE(Count(level.walls), level.par < 3 ? 0 : 1);
      EXPECT_TRUE(level.ice.empty());
      EXPECT_TRUE(level.size == 4 || level.size == 5) << level.size;
      EXPECT_TRUE(Count(level.chips) == 3 || Count(level.chips) == 4) << Count(level.chips);
      EXPECT_FALSE(HasPull(level) || HasChains(level));
      EXPECT_TRUE(PuzzleEngine::IsValid(level));
      // The key is the same for turned and mirrored copies, so those count as shown too, also
      // within one race.
      EXPECT_FALSE(Contains(shown, PuzzleEngine::Canonical(level)));
      shown.push_back(PuzzleEngine::Canonical(level));
    }
  }
}

TEST(Race, ReadsItsSeedAsUtf16) {
  std::string longest;
  // Each emoji takes two UTF-16 units, so 64 of them make 128, the longest seed accepted; one x
  // more makes 129.
  for (int pair = 0; pair < 64; ++pair) {
    longest += "😀";
  }
  const auto refusal = [](const std::string& seed) {
    return Testing::MessageOf<std::invalid_argument>([&] { return RaceGenerator::Create(seed); });
  };
  EXPECT_EQ(refusal(longest), "");
  EXPECT_EQ(refusal(longest + "x"), "Invalid race seed");
  EXPECT_EQ(refusal(""), "Invalid race seed");
  EXPECT_EQ(Picker("я😀").Next(1000000), 869462);

  // A second picker is needed to draw from the same starting state. The cast keeps a state with
  // the top bit set from giving a negative remainder.
  Picker whole("я😀");
  EXPECT_EQ(static_cast<std::uint32_t>(whole.Next(0)) % 1000000, 869462U) << "a bound of 0 gives the state itself";
}

TEST(Race, IsWonByFinishingThenByMovesThenByTime) {
  struct Result {
    int completed, moves, elapsed;
  };
  const std::pair<Result, Result> winnerAndLoser[] = {
      {{12, 30, 500000}, {12, 31, 1000}}, {{12, 30, 1000}, {12, 30, 1001}}, {{12, 99, 500000}, {11, 26, 1000}}};
  const auto compare = [](Result a, Result b) {
    return RaceGenerator::Compare(a.completed, a.moves, a.elapsed, b.completed, b.moves, b.elapsed);
  };
  for (const auto& [winner, loser] : winnerAndLoser) {
    // The result is the position of the winning side: 0 for the first, 1 for the second.
    EXPECT_EQ(compare(winner, loser), 0);
    EXPECT_EQ(compare(loser, winner), 1);
    EXPECT_EQ(compare(winner, winner), RaceGenerator::NoWinner);
  }
  // Neither side has finished the 12 tasks, so 11 against 3 still gives no winner.
  EXPECT_EQ(compare({11, 26, 1000}, {3, 40, 9000}), RaceGenerator::NoWinner);
}

}  // namespace
}  // namespace Vusk::Core
