// The hints that have been paid for, so that the same position of the same task is never charged twice.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/puzzle/level.hpp"

namespace Vusk::UI {

/// A position's key ignores chip ids, and like chips can swap cells. So a hint is kept as a cell, not as an id.
class HintCache {
 public:
  /// `scope` says whose hint it is: a task key, or "account:" and the run.
  void Remember(const std::string& scope, const Core::BoardState& state, int chipId);
  /// The id of the chip that now stands on the hinted cell.
  [[nodiscard]] std::optional<int> Find(const std::string& scope, const Core::BoardState& state) const;

  bool operator==(const HintCache&) const = default;

 private:
  std::map<std::string, Core::Point> cells;
};

}  // namespace Vusk::UI
