/*
 * Finds taps by running the puzzle engine on a given board: its solver for a win, and a
 * depth-first search for moves that lead nowhere. Apart from these, it edits a reply's text so
 * that two chips share an id.
 */
#include "tests/server_rig/taps.hpp"

#include <optional>
#include <regex>
#include <stdexcept>

#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Testing {
namespace {

using Core::PuzzleEngine;

// Passed to Solve as its limit. When no solution comes back, WinningTaps throws.
constexpr int MaxPositions = 200'000;

// Tries the chips in board order and backs out of one that leaves too few harmless taps after it.
// For a count of 2, if chip 3 changes the board and the inner call returns {5}, the result is {3,
// 5}.
std::optional<std::vector<int>> Wander(const Core::Level& level, const Core::BoardState& board, int count) {
  if (count == 0) {
    return std::vector<int>{};
  }
  for (const Core::Chip& chip : board.chips) {
    const Core::StepResult step = PuzzleEngine::Step(level, board, chip.id);
    if (!step.changed || PuzzleEngine::IsWon(level, step.state)) {
      continue;
    }
    if (auto rest = Wander(level, step.state, count - 1)) {
      rest->insert(rest->begin(), chip.id);
      return rest;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<int> WinningTaps(const Core::Level& level, const Core::BoardState& board) {
  return PuzzleEngine::Solve(level, board, MaxPositions).solution.value();
}

std::vector<int> WastedTaps(const Core::Level& level, const Core::BoardState& board, int count) {
  return Wander(level, board, count).value();
}

std::string WithRepeatedChipId(std::string json) {
  // A chip is written with its id just before its kind, which no other record has.
  const std::regex chipId(R"("id":(\d+),"kind")");
  std::optional<std::string> first;
  for (auto match = std::sregex_iterator(json.begin(), json.end(), chipId); match != std::sregex_iterator(); ++match) {
    const std::string id = (*match)[1];
    if (!first) {
      first = id;
    } else if (id != *first) {
      // With ids 4, 4, 7, 9, 7 in the text, the repeated 4 is skipped and both 7s become 4, while
      // 9 stays. The "kind" in the pattern keeps id 7 from matching the start of 71.
      return std::regex_replace(json, std::regex(R"("id":)" + id + R"(,"kind")"), R"("id":)" + *first + R"(,"kind")");
    }
  }
  throw std::invalid_argument("The reply names fewer than two chips");
}

}  // namespace Vusk::Testing
