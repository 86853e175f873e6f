/*
 * Builds the card of one expedition group: heading, progress, level tiles, reward and a last row
 * that either starts a level or tells how to unlock the group. BuildAlbum asks the saves once
 * whether the group is available and uses the answer for both the tiles and the last row, so the
 * two agree. Progress is read while building, so a card shows later results only when it is built
 * again.
 */
#include "app/menus/album_cards.hpp"

#include "app/menus/level_tile.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "base/counted.hpp"
#include "player/account/account_sheet.hpp"
#include "player/saves/save_switcher.hpp"

namespace Vusk::UI {
namespace {

constexpr int LevelsPerAlbum = 2 * TilesPerRow;

VuskShape GroupShape(std::string_view id) {
  constexpr std::pair<std::string_view, VuskShape> Shapes[] = {{"garden", VuskShape::Snowflake},
                                                               {"archipelago", VuskShape::Collection},
                                                               {"orbits", VuskShape::Ring},
                                                               {"knots", VuskShape::Links},
                                                               {"attraction", VuskShape::Minus}};
  for (const auto& [group, shape] : Shapes) {
    if (group == id) {
      return shape;
    }
  }
  // A group without an entry in the table still gets a picture.
  return VuskShape::Star;
}

}  // namespace

void AlbumCards::BuildAlbum(const Ref<Node>& parent, const Core::ExpeditionGroup& group) {
  const Core::AlbumProgress album = app.progress.GetAlbum(group);
  const bool available = app.Saves().ExpeditionAvailable(group);
  const Ref<Node> card = ui.Panel(parent, group.id, album.earned ? palette.goalSoft : palette.boardColor, 13, 12, 6);
  BuildHeading(card, group);
  ui.Label(card, group.subtitle, 14, palette.muted);
  // The tens are fixed text and do not follow the group's list, so an album of another size needs
  // them changed.
  ui.Label(card, fmt::format("{}/10 пройдено · {}/10 идеально", album.completed, album.perfect), 14, palette.muted, 22);
  BuildTiles(card, group, available);
  ui.Label(card, (album.earned ? "Открыт образ: " : "Награда: ") + SkinName(group.reward), 14,
           album.earned ? Hex("576f4b") : palette.muted);
  if (available) {
    BuildEntry(card, group);
  } else {
    BuildLock(card, app.Saves().ExpeditionRequirement(group));
  }
}

void AlbumCards::BuildHeading(const Ref<Node>& card, const Core::ExpeditionGroup& group) {
  const Ref<Node> heading = ui.Row(card, "AlbumHeading", 42, 10);
  Element(ui.Graphic(heading, "AlbumArt", GroupShape(group.id), palette.accent)).SetWidth(36).SetHeight(36);
  Flex(ui.Label(heading, group.title, 20, palette.textColor)->SetBold());
}

void AlbumCards::BuildTiles(const Ref<Node>& card, const Core::ExpeditionGroup& group, bool available) {
  for (int first = 0; first < LevelsPerAlbum; first += TilesPerRow) {
    const Ref<Node> row = BuildTileRow(app, card, "Levels");
    // The bound stops at the list's end, so a short group leaves its last row partly or wholly
    // empty. Ids beyond LevelsPerAlbum get no tile.
    for (int index = first; index < std::min(first + TilesPerRow, Count(group.levelIds)); ++index) {
      // An id that the catalog lacks is passed over, and the tiles after it move up.
      if (const Core::Level* level = app.catalog.Get(group.levelIds[index])) {
        // Captures the id by value, so the tap does not depend on the level pointer.
        const auto load = [this, id = level->id] { app.Navigation().LoadExpedition(id); };
        BuildLevelTile(app, row, *level, level->localIndex, load, available, app.progress.Best(level->id));
      }
    }
  }
}

void AlbumCards::BuildEntry(const Ref<Node>& card, const Core::ExpeditionGroup& group) {
  const Core::AlbumProgress album = app.progress.GetAlbum(group);
  // Earned is tested first, then whether anything was completed: none gives the start title, four
  // the one for continuing.
  const char* title = album.earned           ? "Переиграть экспедицию"
                      : album.completed == 0 ? "Начать экспедицию"
                                             : "Продолжить экспедицию";
  ui.TextButton(
      card, title, [this, id = NextLevelId(group)] { app.Navigation().LoadExpedition(id); }, palette.surface,
      palette.accent);
}

void AlbumCards::BuildLock(const Ref<Node>& card, int required) {
  // Returns the button so that the last case can switch it off.
  const auto build = [&](std::string condition, const std::string& title, Action action) {
    ui.Label(card, std::move(condition), 14, palette.accent);
    return ui.TextButton(card, title, std::move(action), palette.surface, palette.goalColor);
  };
  // The order decides which step the player is offered: without an account that comes first, even
  // in local practice. Only with an account is the switch to the cloud path offered, and only on
  // that path is the bare requirement left.
  if (!app.HasAccount()) {
    build(fmt::format("Доступ: аккаунт и {} кампании", Counted(required, Nouns::Levels)), "Подключить аккаунт",
          [this] { app.AccountScreen().OpenAccount(); });
  } else if (app.localPractice) {
    build(fmt::format("Откроется в облачном пути после {}", Counted(required, Nouns::VerifiedLevelsGenitive)),
          "К облачному пути", [this] { app.Saves().SwitchCloudPractice(); });
  } else {
    // There is nothing to press here: the action is empty and the button is switched off, so it
    // only shows the level needed.
    build(fmt::format("Откроется после {} кампании", Counted(required, Nouns::VerifiedLevelsGenitive)),
          fmt::format("Закрыто · уровень {}", required), {})
        ->SetInteractable(false);
  }
}

int AlbumCards::NextLevelId(const Core::ExpeditionGroup& group) const {
  for (const int id : group.levelIds) {
    // Looks for perfection, not completion: if the first level is perfect and the second merely
    // solved, the second is returned. Ids missing from the catalog are skipped.
    if (const Core::Level* level = app.catalog.Get(id); level != nullptr && !app.progress.IsPerfect(*level)) {
      return id;
    }
  }
  // With every known level perfect, a replay starts from the first id; an empty group gives 0.
  return group.levelIds.empty() ? 0 : group.levelIds.front();
}

}  // namespace Vusk::UI
