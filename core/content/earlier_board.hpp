// A board that a level has left behind, and how it relates to the level.
#pragma once

#include <vector>

#include "base/fields.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Core {

/// A board that a level had before its present one. A guest keeps solutions to replay into an account later, so the
/// server still accepts one made on a board that the level no longer has.
struct EarlierBoard {
  /// The campaign or expedition level, or the daily template, that had the board.
  int levelId = 0;
  int size = 0;
  int par = 0;
  std::vector<Chip> chips;
  std::vector<Point> goals;
  std::vector<Point> walls;
  std::vector<Point> ice;
  std::vector<int> solution;

  VUSK_FIELDS(levelId, size, par, chips, goals, walls, ice, solution)
  bool operator==(const EarlierBoard&) const = default;
};

/// The board of the level, as it would be kept once the level has another.
EarlierBoard BoardOf(const Level& level);

/// The level as it was on the earlier board: its texts and place, that board's cells and par.
Level OnBoard(Level level, const EarlierBoard& board);

/// The same puzzle, whatever the reference solution and the order of the lists: what the board signature tells apart.
bool SameBoard(const EarlierBoard& a, const EarlierBoard& b);

}  // namespace Vusk::Core
