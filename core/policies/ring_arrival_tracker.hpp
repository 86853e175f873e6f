// Tells which chips have just arrived on a goal of their own, so that its ring can celebrate once.
#pragma once

#include <map>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk::Core {

class RingArrivalTracker {
 public:
  /// Whether the chip is unlocked and stands on a goal of its mark.
  [[nodiscard]] static bool Matches(const Level& level, const Chip& chip);

  /// Takes the chips that are on their goals now as already known.
  void Reset(const Level& level, const BoardState& state);
  /// The chips that match now and did not match on the same cell when last seen, in the state's order.
  std::vector<Chip> Observe(const Level& level, const BoardState& state);

 private:
  /// By chip id.
  std::map<int, Point> occupied;
};

}  // namespace Vusk::Core
