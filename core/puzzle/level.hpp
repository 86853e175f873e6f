// The records of a board: one puzzle as it is stored and sent, and a live position on it.
#pragma once

#include <string>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::Core {

inline constexpr int MinBoardSize = 3;
inline constexpr int MaxBoardSize = 7;
inline constexpr int MaxChips = 8;
inline constexpr int MaxMark = 3;

namespace ChipKind {
inline constexpr const char* Push = "push";
inline constexpr const char* Pull = "pull";
}  // namespace ChipKind

/// A cell: row 0 is at the top, column 0 at the left.
struct Point {
  int r = 0;
  int c = 0;
  /// 0 is unmarked; 1 to 3 is a colour that a chip and its goal must share.
  int mark = 0;

  VUSK_FIELDS(r, c, mark)
  bool operator==(const Point&) const = default;
};

inline bool SameCell(const Point& a, const Point& b) {
  return a.r == b.r && a.c == b.c;
}

/// Written as `Chip{{row, column, mark}, id, kind, locked}`.
struct Chip : Point {
  int id = 0;
  std::string kind = ChipKind::Push;
  /// 1 for a chained chip: the first tap that reaches it only unlocks it.
  int locked = 0;

  [[nodiscard]] bool Pulls() const { return kind == ChipKind::Pull; }

  VUSK_FIELDS(r, c, mark, id, kind, locked)
  bool operator==(const Chip&) const = default;
};

/// A chip of an empty kind pushes. The level checks take only "push" and "pull", so a board from the content or the
/// server is read so before it is checked, as `PuzzleEngine::Initial` reads it for play.
inline void ReadEmptyKindsAsPush(std::vector<Chip>& chips) {
  for (Chip& chip : chips) {
    if (chip.kind.empty()) {
      chip.kind = ChipKind::Push;
    }
  }
}

/// One puzzle of any mode.
struct Level {
  int id = 0;
  int size = 0;
  std::string title;
  std::string subtitle;
  std::string chapter;
  /// The expedition group; empty for the campaign.
  std::string groupId;
  std::string eventId;
  /// The board's place in its group, event or race.
  int localIndex = 0;
  int par = 0;
  std::string templateId;
  /// Set only on a daily challenge.
  std::string dailyDate;
  /// Names from level_rules.hpp.
  std::vector<std::string> requiredRules;
  std::vector<Chip> chips;
  std::vector<Point> goals;
  std::vector<Point> walls;
  std::vector<Point> ice;
  /// The ids of the chips to tap, in order.
  std::vector<int> solution;

  VUSK_FIELDS(id, size, title, subtitle, chapter, groupId, eventId, localIndex, par, templateId, dailyDate,
              requiredRules, chips, goals, walls, ice, solution)
  bool operator==(const Level&) const = default;
};

inline bool Inside(const Level& level, const Point& cell) {
  return cell.r >= 0 && cell.r < level.size && cell.c >= 0 && cell.c < level.size;
}

/// A live position: the level's chips, in the level's order.
struct BoardState {
  std::vector<Chip> chips;

  VUSK_FIELDS(chips)
  bool operator==(const BoardState&) const = default;
};

}  // namespace Vusk::Core
