// The records of the packaged content resource.
#pragma once

#include <string>
#include <vector>

#include "base/fields.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Core {

/// An album of expedition levels.
struct ExpeditionGroup {
  std::string id;
  std::string title;
  std::string subtitle;
  /// The board skin that the earned album unlocks.
  std::string reward;
  /// The number of levels that the album needs; with 0 it can never be earned.
  int total = 0;
  std::vector<int> levelIds;

  VUSK_FIELDS(id, title, subtitle, reward, total, levelIds)
};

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
inline EarlierBoard BoardOf(const Level& level) {
  return {.levelId = level.id,
          .size = level.size,
          .par = level.par,
          .chips = level.chips,
          .goals = level.goals,
          .walls = level.walls,
          .ice = level.ice,
          .solution = level.solution};
}

/// The level as it was on the earlier board: its texts and place, that board's cells and par.
inline Level OnBoard(Level level, const EarlierBoard& board) {
  level.size = board.size;
  level.par = board.par;
  level.chips = board.chips;
  level.goals = board.goals;
  level.walls = board.walls;
  level.ice = board.ice;
  level.solution = board.solution;
  return level;
}

/// The same puzzle, whatever the reference solution.
inline bool SameBoard(const EarlierBoard& a, const EarlierBoard& b) {
  return a.levelId == b.levelId && a.size == b.size && a.par == b.par && a.chips == b.chips && a.goals == b.goals &&
         a.walls == b.walls && a.ice == b.ice;
}

struct ContentDocument {
  int version = 1;
  /// In play order.
  std::vector<Level> campaign;
  std::vector<Level> expeditions;
  std::vector<ExpeditionGroup> groups;
  std::vector<Level> dailyTemplates;
  /// By level, and each level's boards oldest first.
  std::vector<EarlierBoard> earlierBoards;

  VUSK_FIELDS(version, campaign, expeditions, groups, dailyTemplates, earlierBoards)
};

}  // namespace Vusk::Core
