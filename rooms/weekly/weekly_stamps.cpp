/*
 * Gives both albums one look, with a fill colour for each stamp and the tiles in rows of five.
 */
#include "rooms/weekly/weekly_stamps.hpp"

#include "account/wire/weekly_event.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {

Color StampFill(Stamp stamp, const Palette& palette) {
  if (stamp == Stamp::Perfect) {
    return Hex("f4e8c4");
  }
  return stamp == Stamp::Solved ? palette.goalSoft : palette.boardColor;
}

void BuildStampRows(const Factory& ui, const Ref<Node>& parent, const std::string& name,
                    const std::function<void(const Ref<Node>& row, int levelIndex)>& build) {
  constexpr int PerRow = 5;
  Ref<Node> row;
  for (int levelIndex = 0; levelIndex < Networking::WeeklyLevels; ++levelIndex) {
    // Indexes 0 and 5 open a row before their own tile is built, so `build` has a row from the
    // first call.
    if (levelIndex % PerRow == 0) {
      row = ui.Row(parent, name, 44, 4);
    }
    build(row, levelIndex);
  }
}

}  // namespace Vusk::UI
