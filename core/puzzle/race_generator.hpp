// The twelve boards of a race, made from a seed in the same way on every device, and the rule that names its winner.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk::Core {

/// Pure functions, safe on any thread.
class RaceGenerator {
 public:
  static constexpr int TaskCount = 12;
  static constexpr std::array<int, TaskCount> Pars = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  static constexpr int ParTotal = 30;
  static constexpr int DeadlineMs = 600000;
  static constexpr int NoWinner = -1;

  /// No board repeats another or has a PuzzleEngine::Canonical key among the excluded. Throws std::invalid_argument for
  /// an empty or overlong seed, and std::runtime_error when no new board can be found.
  [[nodiscard]] static std::vector<Level> Create(std::string_view seed, const std::vector<std::string>& excluded = {});

  /// The chip ids of a shortest win of at most `depth` taps, if one is found within `maxVisited` positions.
  [[nodiscard]] static std::optional<std::vector<int>> Shortest(const Level& level, int depth, int maxVisited);

  /// 0 when A wins, 1 when B wins, else NoWinner. Only a finished race wins: by fewer moves, then by less time.
  [[nodiscard]] static int Compare(int completedA, int movesA, std::int64_t elapsedA, int completedB, int movesB,
                                   std::int64_t elapsedB);
};

}  // namespace Vusk::Core
