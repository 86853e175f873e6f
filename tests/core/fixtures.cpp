/*
 * Builds the levels that the core tests share. Board turns a drawing into a level, PlainLevel
 * gives one such drawing an id and a par, and SmallContent varies copies of it with a wall, ice
 * and an album.
 */
#include "tests/core/fixtures.hpp"

#include "base/lists.hpp"
#include "base/text.hpp"

namespace Vusk::Testing {

using namespace Core;

Level Board(std::string_view picture) {
  const std::vector<std::string> rows = Split(picture, '/');
  Level level{.size = Count(rows.front())};
  for (int r = 0; r < Count(rows); ++r) {
    for (int c = 0; c < level.size; ++c) {
      // A row shorter than the first throws std::out_of_range here, while cells past the first
      // row's width are ignored.
      const char symbol = rows[r].at(c);
      if (symbol == '#') {
        level.walls.push_back({r, c});
      } else if (symbol == '~') {
        level.ice.push_back({r, c});
      } else if (symbol == 'o') {
        level.goals.push_back({r, c});
      } else if (symbol != '.') {
        const char* kind = symbol == 'm' || symbol == 'M' ? ChipKind::Pull : ChipKind::Push;
        // The count is taken before the push, so a chip's id equals its index: in "pp" they are 0
        // and 1.
        level.chips.push_back({{r, c}, Count(level.chips), kind, symbol == 'P' || symbol == 'M' ? 1 : 0});
      }
    }
  }
  return level;
}

Level PlainLevel(int id) {
  Level level = Board("po.");
  level.id = id;
  level.par = 5;
  return level;
}

ContentDocument SmallContent() {
  ContentDocument content{.campaign = {PlainLevel(1), PlainLevel(2), PlainLevel(3), PlainLevel(4)},
                          .expeditions = {PlainLevel(101), PlainLevel(102)},
                          .groups = {{.id = "frost", .reward = "glacier", .total = 2, .levelIds = {101, 102}}}};
  content.campaign[1].walls = {{2, 2}};
  for (Level& level : content.expeditions) {
    level.groupId = "frost";
    level.ice = {{1, 1}};
  }
  return content;
}

}  // namespace Vusk::Testing
