// The home screen's three daily shortcuts fit, and lead where they should, on every phone size.
#include <fmt/format.h>

#include "app/board/board_view.hpp"
#include "player/shop/shop_sheet.hpp"
#include "self-checks/inspect/home_screen.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/preparation/stages.hpp"

namespace Vusk::QA::PreparationValidation {
namespace {

// CheckActions takes a level id of this or more as proof that the daily level was opened.
constexpr int FirstDailyLevelId = 10000;

struct Shortcuts {
  Ref<Node> row;
  Ref<Node> gift;
  Ref<Node> daily;
  Ref<Node> quests;
};

// The row needs no test of its own: the three shortcuts are found on paths that lead through it,
// so it exists if they do.
Shortcuts FindShortcuts(const VuskApp& app) {
  const Shortcuts found{.row = app.shell->Find("HomeDailyShortcuts"),
                        .gift = app.shell->Find("HomeDailyShortcuts/GiftShortcutSlot/HomeRewards"),
                        .daily = app.shell->Find("HomeDailyShortcuts/DailyShortcutSlot/HomeDaily"),
                        .quests = app.shell->Find("HomeDailyShortcuts/QuestShortcutSlot/HomeQuests")};
  Require(found.gift && found.daily && found.quests, "compact shortcuts absent");
  return found;
}

// Checks one screen size on nodes found after its layout was settled. Each shortcut must be large
// enough to tap and lie within both its row and the safe area.
void CheckLayout(const VuskApp& app, const Shortcuts& shortcuts) {
  const auto& [row, gift, daily, quests] = shortcuts;
  for (const Ref<Node>& shortcut : {gift, daily, quests}) {
    Require(IsTouchTarget(shortcut) && Contained(shortcut, row) && Contained(shortcut, app.safeRoot),
            "compact tap target too small/outside safe area: " + shortcut->Name());
  }
  Require(ShowsArtwork(gift) && ShowsArtwork(daily), "daily shortcut generated artwork missing");
  // Anchors run from 0 at the left edge to 1 at the right, so this pins the gift to the left side
  // and the daily level to the right.
  Require(gift->AnchorMin().x == 0 && daily->AnchorMin().x == 1 && ShowsClock(Inspect(app.Home()).DailyText()->Text()),
          "daily side positions/timer missing");

  const Ref<Node>& root = app.safeRoot;
  const Ref<Node> hero = app.shell->Find("HomeHero");
  // Three controls make three pairs, and the gift and daily slots are compared too, although the
  // quests lie between them.
  Require(!Overlap(gift, quests, root) && !Overlap(quests, daily, root) && !Overlap(gift, daily, root),
          "compact shortcut controls overlap");
  Require(!Overlap(row, hero, root) && !Overlap(hero, app.shell->Find("Footer"), root),
          "home hero overlaps shortcuts/footer");
}

// Closes whatever sheet is open first, since the shortcuts lie on the home screen beneath it. This
// lets the steps follow one another, and the first follow the workshop.
Routine Follow(VuskApp& app, Ref<Node> shortcut) {
  app.sheets.CloseOverlay();
  PressButton(app, shortcut->Get<Button>(), shortcut->Name());
  co_await NextFrame();
}

Routine CheckActions(VuskApp& app, Shortcuts shortcuts) {
  co_await Follow(app, shortcuts.gift);
  Require(app.sheets.IsOpen("daily-rewards"), "compact gift action broken");
  co_await Follow(app, shortcuts.quests);
  Require(app.sheets.IsOpen("daily-quests"), "quest shortcut broken");
  // Comes last because it leaves the home screen for the game, while the other two only open
  // sheets over it.
  co_await Follow(app, shortcuts.daily);
  Require(app.CurrentLevelId() >= FirstDailyLevelId && app.CurrentScreen() == "game", "compact daily action broken");
  Require(Contained(app.Board().BoardRect(), app.safeRoot), "daily board leaves safe area");
}

}  // namespace

Routine CheckCompactShortcuts(VuskApp& app, std::string destination) {
  for (const Vec2 size : PhoneSizes) {
    // The size is changed before the home screen is shown, so the screen is built for the new
    // size. From the second round on, ShowHome also leaves the daily level on which the previous
    // round ended.
    SetScreenSize(app, size);
    co_await Seconds(0.35);
    app.Navigation().ShowHome();
    co_await NextFrame();
    ForceLayout(app);
    // Looked up again in each round, after the home screen was shown, so that no node from an
    // earlier size is used.
    const Shortcuts shortcuts = FindShortcuts(app);
    CheckLayout(app, shortcuts);
    co_await Capture(app, destination, fmt::format("v012-home-{}.png", SizeName(size)));

    // The workshop's tabs are checked at this size as well. The sheet stays open, and the first
    // Follow closes it.
    app.Shop().OpenShop();
    co_await NextFrame();
    CheckShopCategoryLabels(app);
    co_await Capture(app, destination, fmt::format("v012-shop-tabs-{}.png", SizeName(size)));

    co_await CheckActions(app, shortcuts);
    co_await Capture(app, destination, fmt::format("v012-daily-{}.png", SizeName(size)));
  }
}

}  // namespace Vusk::QA::PreparationValidation
