/*
 * Finds new arrivals by comparing each matching chip with the cell remembered from the previous
 * Observe call.
 */
#include "core/policies/ring_arrival_tracker.hpp"

#include <utility>

#include "base/lists.hpp"

namespace Vusk::Core {

bool RingArrivalTracker::Matches(const Level& level, const Chip& chip) {
  const Point& cellAndMark = chip;
  return chip.locked == 0 && Contains(level.goals, cellAndMark);
}

void RingArrivalTracker::Reset(const Level& level, const BoardState& state) {
  // The arrivals are dropped; only the refreshed memory matters.
  Observe(level, state);
}

std::vector<Chip> RingArrivalTracker::Observe(const Level& level, const BoardState& state) {
  // The memory is rebuilt from nothing, so a chip that leaves its goal is forgotten and counts as
  // an arrival when it returns.
  const std::map<int, Point> before = std::exchange(occupied, {});
  std::vector<Chip> arrivals;
  for (const Chip& chip : state.chips) {
    if (!Matches(level, chip)) {
      continue;
    }
    const Point& goal = chip;
    occupied[chip.id] = goal;
    // Moving straight from one matching goal to another is also an arrival.
    if (const auto known = before.find(chip.id); known == before.end() || known->second != goal) {
      arrivals.push_back(chip);
    }
  }
  return arrivals;
}

}  // namespace Vusk::Core
