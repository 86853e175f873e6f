// The rule book of the puzzle: what a tap does, when a board is won, and how positions and levels are named.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk::Core {

enum class StepEventType { Move, Unlock };

/// How one chip reacted to a tap.
struct StepEvent {
  int id = 0;
  StepEventType type = StepEventType::Move;
  Point from;
  Point to;

  bool operator==(const StepEvent&) const = default;
};

struct StepResult {
  BoardState state;
  bool changed = false;
  /// At most one for each direction, in the order up, down, left, right.
  std::vector<StepEvent> events;
};

struct SolveResult {
  /// The chip ids to tap: empty when the position is already won, nothing when no win was found.
  std::optional<std::vector<int>> solution;
  /// The positions that the search created, the start included.
  int visited = 0;
  /// False when the bound stopped the search before it had a final answer.
  bool complete = false;
};

/// Pure functions, safe on any thread and on any input: a board that is too large, or that has too many chips or a chip
/// outside it, never moves and is never won.
class PuzzleEngine {
 public:
  /// The starting position; a chip of an empty kind pushes.
  [[nodiscard]] static BoardState Initial(const Level& level);
  [[nodiscard]] static BoardState Clone(const BoardState& state) { return state; }

  /// Taps a chip. An id that no chip has changes nothing.
  [[nodiscard]] static StepResult Step(const Level& level, const BoardState& state, int chipId);
  [[nodiscard]] static bool IsWon(const Level& level, const BoardState& state);

  /// Names a position without regard to chip ids: "m1#2:0,1|p0:2,3".
  [[nodiscard]] static std::string StateKey(const BoardState& state);
  /// Names a board, the same for its eight rotations and mirror images.
  [[nodiscard]] static std::string Canonical(const Level& level);

  /// Throws std::invalid_argument with the first thing that is wrong with the level.
  static void Validate(const Level& level);
  [[nodiscard]] static bool IsValid(const Level& level);
  /// Whether the position can be played on the level: the level is valid, and the position holds the level's own
  /// chips (the same ids, kinds and marks, in order), each inside the board, off the walls and on a cell of its own.
  [[nodiscard]] static bool IsPlayable(const Level& level, const BoardState& state);

  /// A shortest win from the position. No position is expanded once `maxVisited` have been created.
  [[nodiscard]] static SolveResult Solve(const Level& level, const BoardState& state, int maxVisited);
};

}  // namespace Vusk::Core
