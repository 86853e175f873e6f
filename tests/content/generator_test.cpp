/*
 * Runs the board generator on ordinary, impossible and conflicting requests and holds its results
 * to the same soundness checks as the committed levels. Ordinary requests must be met to the
 * letter and repeat exactly for a seed, while the others need only end in a playable board.
 */
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "authoring/generator/board_generator.hpp"
#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "tests/content/board_rules.hpp"

namespace Vusk::Testing {
namespace {

using Authoring::BoardRequest;
using Authoring::GenerateBoard;
using enum Authoring::Mechanic;

TEST(GenerateBoard, MakesWhatIsAskedForAndTheSameForTheSameSeed) {
  // The values are size, chips, mechanics, lowest and highest par: the second row asks for a 5x5
  // board with 4 chips and walls, par 4 to 6.
  const BoardRequest requests[] = {{4, 3, {}, 2, 3},
                                   {5, 4, {Walls}, 4, 6},
                                   {5, 4, {Ice, Chains}, 5, 7},
                                   {5, 4, {Pull, Marks}, 7, 8},
                                   {7, 5, {Walls, Ice}, 8, 9}};
  constexpr int Seeds = 6;
  for (const BoardRequest& request : requests) {
    std::set<std::string> boards;
    for (int number = 0; number < Seeds; ++number) {
      const std::string seed = fmt::format("room {} par {}", number, request.minPar);
      SCOPED_TRACE(seed);
      const Core::Level board = GenerateBoard(seed, request);
      ExpectSoundBoard(board);
      EXPECT_EQ(board.size, request.size);
      EXPECT_EQ(Count(board.chips), request.chips);
      EXPECT_EQ(Authoring::MechanicsOf(board), request.mechanics);
      EXPECT_GE(board.par, request.minPar);
      EXPECT_LE(board.par, request.maxPar);
      // The whole level is compared, solution included, not just its canonical board.
      EXPECT_EQ(board, GenerateBoard(seed, request));
      boards.insert(Core::PuzzleEngine::Canonical(board));
    }
    // Different seeds may meet on one board, so at least 4 different boards out of 6 are enough.
    EXPECT_GT(Count(boards), Seeds / 2);
  }
}

TEST(GenerateBoard, EasesAnImpossibleRequestUntilThereIsABoard) {
  const Authoring::Mechanics everything{Walls, Ice, Chains, Pull, Marks};
  // In turn: all mechanics and 8 chips crowded on a 3x3 board, par 7 for two chips, negative
  // values with the par range reversed, and a size far too large. Since the requests cannot be
  // kept, only soundness and a par of at least 1 are asked.
  const BoardRequest requests[] = {
      {3, 8, everything, 1, 1}, {3, 2, {}, 7, 7}, {-1, -1, {Marks}, 0, -5}, {99, 99, {}, 2, 1}};
  for (const BoardRequest& request : requests) {
    SCOPED_TRACE(request.chips);
    const Core::Level board = GenerateBoard("", request);
    ExpectSoundBoard(board);
    EXPECT_GE(board.par, 1);
  }
}

// The par range allows nothing but 2, so the marks have to go when both cannot be had.
TEST(GenerateBoard, GivesUpAMechanicRatherThanThePar) {
  const Core::Level board = GenerateBoard("seed", {.mechanics = {Marks}, .minPar = 2, .maxPar = 2});
  EXPECT_EQ(board.par, 2);
  EXPECT_TRUE(board.requiredRules.empty());
}

}  // namespace
}  // namespace Vusk::Testing
