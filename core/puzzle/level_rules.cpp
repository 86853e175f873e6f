/*
 * Scans a level's chips, goals, walls and ice to tell which optional rules the board uses. RulesOf
 * joins the chip scans for chains, pull and marks with emptiness tests on the terrain lists.
 * HidesAGoal is a separate question and adds no name to that list.
 */
#include "core/puzzle/level_rules.hpp"

#include <algorithm>
#include <utility>

namespace Vusk::Core {

bool HasChains(const Level& level) {
  return std::ranges::any_of(level.chips, [](const Chip& chip) { return chip.locked != 0; });
}

bool HasPull(const Level& level) {
  return std::ranges::any_of(level.chips, &Chip::Pulls);
}

bool HasMarks(const Level& level) {
  return std::ranges::any_of(level.chips, [](const Chip& chip) { return chip.mark != 0; });
}

bool HidesAGoal(const Level& level) {
  return std::ranges::any_of(level.chips, [&](const Chip& chip) {
    return std::ranges::any_of(level.goals, [&](const Point& goal) {
      return SameCell(chip, goal) && (chip.locked != 0 || chip.mark != goal.mark);
    });
  });
}

std::vector<std::string> RulesOf(const Level& level) {
  // Table order is result order: a board with ice and one marked chip gives "ice", then "marked".
  const std::pair<const char*, bool> rules[] = {
      {RuleName::Walls, !level.walls.empty()}, {RuleName::Ice, !level.ice.empty()},
      {RuleName::Chains, HasChains(level)},    {RuleName::Pull, HasPull(level)},
      {RuleName::Marked, HasMarks(level)},
  };
  std::vector<std::string> names;
  for (const auto& [name, used] : rules) {
    if (used) {
      names.emplace_back(name);
    }
  }
  return names;
}

}  // namespace Vusk::Core
