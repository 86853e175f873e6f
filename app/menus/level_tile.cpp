/*
 * Builds the rows and tiles that show a level's number, result and availability. A tile's colours
 * are settled first, from its stars, its best result and whether it is open. A closed tile then
 * gets a lock and is finished, while an open one gets its stars and, for the level in play, a
 * marker. The caller decides what is open and what a press does.
 */
#include "app/menus/level_tile.hpp"

#include "app/screen_kit.hpp"

namespace Vusk::UI {
namespace {

constexpr float TileHeight = 62;

struct TileColors {
  Color fill;
  Color ink;
  Color star;
  Color emptyStar;
};

constexpr TileColors Golden{Hex("f4e8c4"), Hex("253b46"), Hex("8e6b25"), Hex("c3bb9f")};

TileColors UsualColors(const Palette& palette, bool visited, bool open) {
  return {visited ? palette.goalSoft : palette.boardColor, open ? palette.textColor : palette.muted, palette.accent,
          palette.lineColor};
}

}  // namespace

Ref<Node> BuildTileRow(const VuskApp& app, const Ref<Node>& parent, std::string name) {
  return app.ui.Row(parent, std::move(name), TileHeight, 4);
}

Ref<Button> BuildLevelTile(const VuskApp& app, const Ref<Node>& parent, const Core::Level& task, int number,
                           Action action, bool open, std::optional<int> best) {
  const Factory& ui = app.ui;
  const int stars = CompletionStars(best, task.par);
  // A matching id is not enough: while a daily date or an active week is set, no tile is marked as
  // current.
  const bool current = task.id == app.level.id && app.dailyDate.empty() && app.activeWeek.empty();
  // A full set of stars overrides the usual colours; otherwise the current level is filled like a
  // visited one even without a result.
  const TileColors colors = stars == MaxStars ? Golden : UsualColors(app.palette, best || current, open);

  Ref<Button> tile = ui.TextButton(parent, "", std::move(action), colors.ink, colors.fill);
  tile->SetInteractable(open);
  Flex(Height(tile, TileHeight)).SetName("Level " + std::to_string(task.id));
  InsetSides(TopLabel(CaptionOf(tile)->SetText(std::to_string(number)).SetFontSize(17).SetBold(), 8, 26), 1, 1);
  if (!open) {
    ui.Graphic(tile, "LockedLevel", VuskShape::Lock, app.palette.muted, 11, {0, -15});
    return tile;
  }
  for (int i = 0; i < MaxStars; ++i) {
    // The first three stars sit at -12, 0 and 12, which centres them on the tile.
    ui.Graphic(tile, "ResultStar " + std::to_string(i), VuskShape::Star, i < stars ? colors.star : colors.emptyStar, 9,
               {12 * (i - 1), -15});
  }
  if (current) {
    Pin(ui.Graphic(tile, "CurrentLevel", VuskShape::Circle, colors.star), Anchor::TopRight, {4, 4}, {-7, -7});
  }
  return tile;
}

}  // namespace Vusk::UI
