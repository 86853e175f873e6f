/*
 * Feeds HidesAGoal levels whose chips differ in mark, kind and chain, and expects true only where
 * a chip starts on a goal that it cannot count for as it stands.
 */
#include "core/puzzle/level_rules.hpp"

#include <gtest/gtest.h>

namespace Vusk::Core {
namespace {

TEST(HidesAGoal, WhenAChipStartsOnAGoalThatItDoesNotSuit) {
  const Chip plain{{1, 1}, 0};
  const Chip marked{{1, 1, 2}, 0};
  const Chip chained{{1, 1}, 0, ChipKind::Push, 1};
  const Chip elsewhere{{0, 2, 3}, 1};
  const struct {
    const char* what;
    std::vector<Chip> chips;
    Point goal;
    bool hides;
  } cases[] = {
      {"a plain chip on a plain goal", {plain, elsewhere}, {1, 1}, false},
      {"a marked chip on its own mark", {marked, elsewhere}, {1, 1, 2}, false},
      {"a pulling chip on its own goal", {{{1, 1}, 0, ChipKind::Pull}, elsewhere}, {1, 1}, false},
      {"no chip on the goal", {plain, elsewhere}, {2, 2, 1}, false},
      {"a plain chip on a marked goal", {plain, elsewhere}, {1, 1, 1}, true},
      {"a marked chip on a plain goal", {marked, elsewhere}, {1, 1}, true},
      {"a marked chip on another mark", {marked, elsewhere}, {1, 1, 3}, true},
      {"a chained chip on a goal that would suit it", {chained, elsewhere}, {1, 1}, true},
  };
  for (const auto& [what, chips, goal, hides] : cases) {
    // The extra goal at row 2, column 0 has no chip on it in any case, so it must not change the
    // answer. The chip elsewhere, with the same mark 3, stands on no goal.
    const Level level{.size = 3, .chips = chips, .goals = {goal, {2, 0, 3}}};
    EXPECT_EQ(HidesAGoal(level), hides) << what;
  }
}

}  // namespace
}  // namespace Vusk::Core
