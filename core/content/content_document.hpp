// The records of the packaged content resource.
#pragma once

#include <string>
#include <vector>

#include "base/fields.hpp"
#include "core/content/earlier_board.hpp"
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
