/*
 * Runs the preparation stages on a guest save that is altered for them and then put back. Check
 * first insists on an isolated guest and keeps the save as JSON. CheckWithPreparedSave then sets
 * up a known wallet and fresh quests and awaits the stages one by one, all on that same save. Its
 * Restoration acts when the routine ends, by success or by a thrown check. Only after that does
 * Check compare the save with the JSON and declare the pass.
 */
#include "self-checks/interface/preparation/preparation_validation.hpp"

#include "base/record.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "core/economy/local_economy.hpp"
#include "self-checks/harness/check_failed.hpp"
#include "self-checks/inspect/shop_sheet.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/preparation/stages.hpp"
#include "self-checks/quests/quest_reward_validation.hpp"

namespace Vusk::QA::PreparationValidation {
namespace {

// Fixed text handed to DeclarePassed, not gathered from the checks, so it has to be edited by hand
// when a stage changes what it proves.
constexpr const char* Summary =
    "Disabled rewarded hint/50-coin choices and hint cancellation preserve wallet, board, assistance flags. Daily "
    "quests show progress/rewards and one-time claim. Five independent shapes checked via preview, confirmed "
    "purchase/equip and gameplay; material/ring remain selected. Stone, ice and chain render from real catalogue "
    "levels. Late first-clear receipt leaves victory panel/buttons stable; five coins fly to resource area, reduced "
    "motion uses static receipt. Compact generated home shortcuts have >=44 canvas-unit touch targets, side slots, "
    "timers and no overlapping controls at 360x640, 360x800, 430x932. Full isolated guest save restored exactly. No "
    "network writes.";

Routine CheckWithPreparedSave(VuskApp& app, std::string destination) {
  Core::SaveData& save = app.progress.Data();
  // The closures copy the level, date, week, whole save, shop section and screen size as they are
  // now. This object must therefore be built before the first change below, or it would put back
  // the prepared state instead of the one found.
  const Restoration restoration(app.host,
                                {
                                    [&app] { app.sheets.CloseOverlay(); },
                                    [&app, level = app.level, date = app.dailyDate, week = app.activeWeek] {
                                      app.Navigation().LoadLevel(level, date, week);
                                    },
                                    [&app] { app.Navigation().ShowHome(); },
                                    [&save, found = save] { save = found; },
                                    [&app] { app.progress.Save(); },
                                    [&app, section = app.Shop().Section()] { Inspect(app.Shop()).SetSection(section); },
                                    [&app, size = app.host.display.Size()] { SetScreenSize(app, size); },
                                });
  // Replaces the whole economy, so the wallet has to be set after it. The later stages start from
  // 20000 coins and 4 hints, with no quest progress carried over.
  save.economy = Core::LocalEconomy::Normalize();
  save.economy.wallet = {.coins = 20000, .hints = 4};
  save.reducedMotion = false;
  save.dailyQuests = Core::LocalDailyQuests::Normalize({}, app.UtcMillis());

  co_await CheckAdChoices(app, destination);
  co_await CheckQuestCards(app, destination);
  co_await QuestRewardValidation::CheckGuest(app, destination);
  // Must come before CheckSpecialCells, which wears a shape that this stage adds to the owned
  // items.
  co_await CheckShapes(app, destination);
  co_await CheckSpecialCells(app, destination);
  co_await CheckLateVictoryReward(app, destination);
  co_await CheckCompactShortcuts(app, destination);
}

}  // namespace

void Require(bool condition, const std::string& message) {
  QA::Check(condition, "v0.12 preparation: " + message);
}

void CheckShopCategoryLabels(const VuskApp& app) {
  // Sizes are measured in this same frame, so any layout still pending is settled first.
  ForceLayout(app);
  const Ref<Node> row = app.sheets.Content()->Find("ShopCategories");
  // A row without tabs has to fail here, since the loop below would otherwise check nothing and
  // pass.
  Require(row && row->First<Button>(), "workshop category row missing");
  for (const Ref<Button>& tab : row->All<Button>()) {
    const Ref<TextLabel> label = tab->GetNode().First<TextLabel>();
    const Vec2 room = label->GetNode().Size();
    // Wrapping is refused separately from the fit, because a caption broken over two lines could
    // still lie within its tab.
    Require(!label->Wraps() && CaptionSizeReads(label->FontSize()),
            "workshop caption wraps or becomes too small: " + label->Text());
    Require(CaptionFits({label->PreferredWidth(), label->PreferredHeight()}, room),
            "workshop caption clips/overflows tab: " + label->Text());
    Require(IsTouchTarget(tab), "workshop caption fitting shrank touch target: " + label->Text());
  }
}

Routine Check(VuskApp& app, std::string destination) {
  Require(IsIsolatedGuest(app), "requires explicit isolated guest save and no account");
  // Taken before anything is touched, as the reference for the comparison at the end.
  const std::string save = ToJson(app.progress.Data());
  co_await CheckWithPreparedSave(app, destination);
  // Can only hold once the routine above has finished, because its Restoration puts the save back
  // as it goes out of scope.
  QuestRewardValidation::AssertIsolatedSaveRestored(app.host, app.progress, save, destination, "v012-preparation");
  DeclarePassed(app, JoinPath(destination, PassFile), Summary, "VUSK_V012_PREPARATION_UI_PASSED");
}

}  // namespace Vusk::QA::PreparationValidation
