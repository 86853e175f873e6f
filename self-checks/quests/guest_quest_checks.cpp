// A guest earns the day's three rewards and claims each of them once; the next day starts afresh.
#include <fmt/format.h>

#include "app/home/home_screen.hpp"
#include "app/play/board_play.hpp"
#include "app/play/solo_hints.hpp"
#include "base/record.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "self-checks/harness/fixtures.hpp"
#include "self-checks/harness/isolation.hpp"
#include "self-checks/harness/refusal.hpp"
#include "self-checks/inspect/daily_quests.hpp"
#include "self-checks/inspect/run_journal.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/quests/quest_reward_validation.hpp"
#include "self-checks/quests/reward_rules.hpp"

namespace Vusk::QA::QuestRewardValidation {
namespace {

using MobileUiValidation::Press;
using MobileUiValidation::PressLabel;

constexpr const char* Summary =
    "Authentic clean campaign recorder -> 15 stars/streak -> real UI one-time claims. 30 coins+hint and grouped 90 "
    "coins fly to corresponding resource icons. Badge count 2/1/0 and safe geometry at three sizes. Duplicate/error no "
    "animation; completed human race hint-only receipt respects reduced motion; Moscow date reset removes stale badge. "
    "Exact isolated save restored.";

// The count and the level list agree, two levels and two ids, so a streak that is later found
// broken must have been cleared by the steps in between.
void SetStreak(Core::LocalDailyQuestProgress& today) {
  today.perfectStreak = 2;
  today.streakLevels = {91, 92};
}

// Both halves must be gone: a count of 0 with 91 still listed does not pass as broken.
bool StreakIsBroken(const Core::LocalDailyQuestProgress& today) {
  return today.perfectStreak == 0 && today.streakLevels.empty();
}

/// A board that shows no moves has still been acted on when they were undone, or when a hint was taken.
Routine CheckGuestAbandonedAttempt(VuskApp& app) {
  // More than two moves in the stored solution means that the single move played below stops well
  // short of its end.
  const Core::Level* level =
      FindIf(app.catalog.Campaign(), [](const Core::Level& task) { return task.solution.size() > 2; });
  Require(level != nullptr, "abandon regression needs one real valid move");
  Core::LocalDailyQuestProgress& today = app.progress.Data().dailyQuests;
  // The cache is copied here, before the hint step empties it, and comes back when this routine
  // ends. The save itself is put back by CheckFreshDay.
  const Restoration restoration(app.host, {[&app, hints = app.hintCache] { app.hintCache = hints; }});
  app.gameVisible = true;
  app.Navigation().LoadLevel(*level);
  co_await NextFrame();

  SetStreak(today);
  app.Play().TapChip(level->solution.front());
  Require(co_await BoardSettles(app) && app.CurrentMoves() == 1, "abandon regression needs one real valid move");
  // The undo brings the move count back to 0, so the count alone would look like an untouched
  // board. The journal must still read move, undo and the attempt must no longer be pure, which is
  // what the reset below relies on to break the streak.
  app.Play().UndoMove();
  Require(co_await BoardSettles(app) && app.CurrentMoves() == 0 && !app.dailyQuestAttemptPure &&
              Inspect(app.Runs()).GuestActionTypes() == std::vector<std::string>{"move", "undo"},
          "real UndoMove did not retain its attempt journal");
  app.Play().ResetPuzzle();
  co_await NextFrame();
  Require(StreakIsBroken(today), "reset after undo-to-zero retained the perfect streak");

  // The counterpart: the reset above has left a fresh board that nobody has acted on, so resetting
  // it again must keep the streak at 2.
  SetStreak(today);
  app.Play().ResetPuzzle();
  co_await NextFrame();
  Require(today.perfectStreak == 2, "untouched reset interrupted the perfect streak");

  // Emptied so that no hint from an earlier step can answer the request; the balance must then
  // fall by exactly one.
  app.hintCache = {};
  const int hints = Balance(app).hints;
  app.Hints().RequestHint();
  co_await NextFrame();
  PressLabel(app, "Показать подсказку");
  Require(co_await BoardSettles(app) && app.CurrentMoves() == 0 && app.usedHint && Balance(app).hints == hints - 1 &&
              Contains(Inspect(app.Runs()).GuestActionTypes(), "hint"),
          "confirmed hint before the first move did not record actual assistance");
  // Leaving for home is the other way to abandon a board. The streak was still 2 at the check
  // before the hint, so it needs no new setup, and losing it comes from the steps since.
  app.Navigation().ShowHome();
  co_await NextFrame();
  Require(StreakIsBroken(today), "exit after a zero-move hint retained the perfect streak");
}

// Feeds the quest recorder five clean levels without playing them. With no earlier stars each
// level counts in full, 3 stars times 5 making the 15 of the summary, and the same five complete
// the streak. That makes two rewards claimable, hence the badge of 2. The abandoned attempt must
// run first, as it ends with the streak at zero.
void EarnCampaignRewards(VuskApp& app) {
  for (int id = 51; id <= 55; ++id) {
    const Core::Level& level = LevelOf(app.catalog, id);
    // Checked before recording, so that a changed catalog fails here as a bad fixture and not
    // later as a wrong claim count.
    Require(SolvedJournal(level) && level.par >= Count(level.solution), "quest fixture is not a clean real solution");
    app.Quests().RecordLocalDailyCampaign(level, Count(level.solution), /*clean=*/true, /*previousBestStars=*/0);
  }
  app.progress.Save();
  app.Home().RefreshHomePresentation();
  Badge(app, 2);
}

Routine CheckBadgeLayout(VuskApp& app, std::string destination, Vec2 size) {
  // Slack for small rounding differences between the layout's edges.
  constexpr float Margin = 0.2F;
  SetScreenSize(app, size);
  // Gives the new size time to take effect before the home screen is shown and measured.
  co_await Seconds(0.25);
  app.Navigation().ShowHome();
  co_await NextFrame();
  Badge(app, 2);

  const Ref<Node> slot = app.shell->Find("HomeDailyShortcuts/QuestShortcutSlot");
  const Ref<TextLabel> status = Inspect(app.Quests()).HomeStatus();
  // The label's box may fit the slot while its text is wider than the box, so the preferred width
  // is compared with the node's width as well.
  Require(Contained(Inspect(app.Quests()).HomeBadge(), slot, Margin) && Contained(status, slot, Margin) &&
              status->PreferredWidth() <= status->GetNode().Width() + Margin,
          "reward badge/status leaves its shortcut slot");
  Capture(app, destination, fmt::format("v012-quest-badge-{}.png", SizeName(size)));
}

/// Also while it is hidden, before its turn or after it has landed.
Ref<Node> FirstIcon(const VuskApp& app, std::string_view prefix) {
  // The layer is used without a test, so callers must first know that a flight is running; Flights
  // establishes that.
  const std::vector<Ref<Node>> nodes = FlightLayer(app)->Subtree(Search::IncludeInactive);
  const Ref<Node>* icon = FindIf(nodes, [&](const Ref<Node>& node) { return node->Name().starts_with(prefix); });
  return icon != nullptr ? *icon : nullptr;
}

/// An icon of the flight and where it was last seen.
struct WatchedIcon {
  Ref<Node> node;
  // A copy, because the failure message is written after the node has gone.
  std::string name;
  bool hint = false;
  // Starts at the position on collection and is refreshed every frame while the node exists.
  Vec2 last;
};

std::vector<WatchedIcon> IconsInFlight(const VuskApp& app) {
  std::vector<WatchedIcon> icons;
  for (const Ref<Node>& node : FlightLayer(app)->Subtree(Search::IncludeInactive)) {
    const bool hint = node->Name().starts_with(FlyingHint);
    if (hint || node->Name().starts_with(FlyingCoin)) {
      icons.push_back({.node = node, .name = node->Name(), .hint = hint, .last = node->Position()});
    }
  }
  return icons;
}

/// Follows the icons for that long: where each was last seen, before the layer went with it.
RoutineOf<std::vector<WatchedIcon>> FollowIcons(const VuskApp& app, std::vector<WatchedIcon> icons, double seconds) {
  const double deadline = app.host.Time() + seconds;
  while (app.host.Time() < deadline) {
    for (WatchedIcon& icon : icons) {
      // The reference turns empty once the layer is removed. From then on the position of the last
      // frame before that stays as the landing place.
      if (icon.node) {
        icon.last = icon.node->Position();
      }
    }
    co_await NextFrame();
  }
  co_return icons;
}

Routine CheckIconsReachBalances(VuskApp& app, std::string destination) {
  const Vec2 coinTarget = Inspect(app.Quests()).Flights().QuestRewardTarget(/*hints=*/false);
  const Vec2 hintTarget = Inspect(app.Quests()).Flights().QuestRewardTarget(/*hints=*/true);
  // The landing test below asks which target is nearer, and that tells little if the two almost
  // coincide.
  Require(Distance(coinTarget, hintTarget) > 30, "coins and hints share the wrong resource target");

  const Ref<Node> coin = FirstIcon(app, FlyingCoin);
  const Ref<Node> hint = FirstIcon(app, FlyingHint);
  Require(coin && hint, "reward icons do not fly toward corresponding balances");
  // Measured before the capture and the wait, so that after 0.2 seconds both distances must have
  // shrunk.
  const float coinDistance = Distance(coin->Position(), coinTarget);
  const float hintDistance = Distance(hint->Position(), hintTarget);
  // Collected while the layer still exists; afterwards there is nothing left to list.
  const std::vector<WatchedIcon> icons = IconsInFlight(app);
  Capture(app, destination, "v012-guest-quest-coins-hints.png");
  co_await Seconds(0.2);
  Require(
      Distance(coin->Position(), coinTarget) < coinDistance && Distance(hint->Position(), hintTarget) < hintDistance,
      "reward icons do not fly toward corresponding balances");

  // Both counters lie up the screen, so an icon that heads for the wrong one comes nearer its own as well.
  const std::vector<WatchedIcon> landed = co_await FollowIcons(app, icons, 1.15);
  Require(!FlightLayer(app), "reward layer was not removed");
  for (const WatchedIcon& icon : landed) {
    const Vec2 own = icon.hint ? hintTarget : coinTarget;
    const Vec2 other = icon.hint ? coinTarget : hintTarget;
    // Compares two distances instead of asking for an exact hit, since the last sighting may be a
    // frame short of the target. A coin last seen 5 from the coins and 40 from the hints passes;
    // the reverse fails.
    Require(Distance(icon.last, own) < Distance(icon.last, other),
            fmt::format("reward icons do not fly toward corresponding balances: {} lands at ({:.0f}, {:.0f}), nearer "
                        "the {} at ({:.0f}, {:.0f}) than its own at ({:.0f}, {:.0f})",
                        icon.name, icon.last.x, icon.last.y, icon.hint ? "coins" : "hints", other.x, other.y, own.x,
                        own.y));
  }
}

Routine CheckStarsReward(VuskApp& app, std::string destination) {
  app.Quests().OpenDailyQuests();
  co_await NextFrame();
  Require(app.sheets.Content()->Find<TextLabel>("QuestClaimStatus")->Text() == "Можно забрать: 2",
          "quest sheet lacks available reward status");

  // Taken before the claim, so its item still describes an unclaimed reward. The duplicate attempt
  // below needs it in that state, and the item points into this snapshot.
  const Core::DailyQuestSnapshot unclaimed =
      Core::LocalDailyQuests::View(app.progress.Data().dailyQuests, app.UtcMillis());
  const Core::DailyQuestItem* item = FindBy(unclaimed.items, &Core::DailyQuestItem::id, "campaign_stars");
  // The expected balance is fixed before the press: 30 coins and 1 hint more than now. It is
  // compared again after the duplicate, which must add nothing.
  const Core::WalletBalance paid = Plus(Balance(app), 30, 1);
  Require(item != nullptr && ClaimButton(app, "campaign_stars")->IsInteractable(),
          "real completed guest claim disabled");
  // Created before the press, so that it covers the whole claim until Check is called.
  const RefusalWatch claim(app);
  PressButton(app, ClaimButton(app, "campaign_stars"), "Quest campaign_stars");
  co_await Seconds(0.92);
  Require(app.sheets.IsOpen("reward-receipt") && Balance(app) == paid, "guest claim receipt/wallet mismatch");
  claim.Check("The guest's star reward claim");
  // Both kinds must fly, in at most 8 icons, although 30 coins are paid: an icon stands for a
  // group of coins.
  Flights(app, true, true, 8);
  Badge(app, 1);
  co_await CheckIconsReachBalances(app, destination);

  co_await Press(app, "Отлично");
  Require(!ClaimButton(app, "campaign_stars")->IsInteractable(), "claimed guest reward remains enabled");
  // Goes past the disabled button with the old item, so the refusal has to come from the claim
  // itself. The failed answer that follows must not start a flight or pay either.
  app.Quests().ClaimDailyQuest(*item);
  Inspect(app.Quests()).OnDailyQuestClaimed(false, "QA network failure");
  co_await Seconds(0.4);
  Require(!FlightLayer(app) && Balance(app) == paid, "duplicate/error produced animation or resources");
}

// The reward is 90 coins and no hint, so a hint icon among the flights is as wrong as a missing
// coin.
Routine CheckStreakReward(VuskApp& app, std::string destination) {
  const Core::WalletBalance paid = Plus(Balance(app), 90, 0);
  const RefusalWatch claim(app);
  Claim(app, "perfect_streak");
  co_await Seconds(0.47);
  Require(Balance(app) == paid, "perfect streak claim has wrong reward");
  claim.Check("The guest's streak reward claim");
  Flights(app, true, false, 7);
  Badge(app, 0);
  Capture(app, destination, "v012-guest-quest-90-coins.png");
  // Lets this flight finish, because the next step requires that no flight layer exists.
  co_await Seconds(1.4);
}

// Hands the recorder a finished race of two players who both completed all 12 levels, then claims
// its reward with reduced motion on. The receipt must still open and the hint be paid, but without
// a flight layer.
Routine CheckRaceRewardWithReducedMotion(VuskApp& app, std::string destination) {
  Networking::RoomSnapshot race;
  race.code = "QAQUEST";
  race.duelType = "race";
  race.matchStatus = "finished";
  race.finishReason = "completed";
  race.totalLevels = 12;
  for (const int finishedAt : {1, 2}) {
    Networking::RoomPlayer& player = race.players.emplace_back();
    player.phase = "finished";
    player.completed = 12;
    player.finishedAt = finishedAt;
  }
  const int hints = Balance(app).hints;
  app.Quests().RecordDailyHumanRace(race);
  app.progress.Data().reducedMotion = true;
  app.Navigation().ShowHome();
  Badge(app, 1);

  const RefusalWatch claim(app);
  Claim(app, "human_race");
  co_await Seconds(0.5);
  Require(app.sheets.IsOpen("reward-receipt") && Balance(app).hints == hints + 1 && !FlightLayer(app),
          "reduced motion/hint-only receipt is wrong");
  claim.Check("The guest's race reward claim");
  Badge(app, 0);
  Capture(app, destination, "v012-guest-quest-reduced-motion.png");
}

// Only the date moves, one day back. The claims and stars of the earlier steps are still there, so
// finding them empty proves that showing the home screen noticed the new day.
Routine CheckNewDay(VuskApp& app) {
  Core::LocalDailyQuestProgress& today = app.progress.Data().dailyQuests;
  today.date = GameDay(app, -1);
  app.Navigation().ShowHome();
  co_await NextFrame();
  Badge(app, 0);
  Require(today.claimed.empty() && today.campaignStars == 0, "new day retained old reward availability");
}

Routine CheckFreshDay(VuskApp& app, std::string destination) {
  const auto quests = Inspect(app.Quests());
  // The copies in this list are made now, before the steps below change anything. Save comes after
  // the data is put back, so that the disk receives the old state.
  const Restoration restoration(
      app.host, {
                    [quests] { quests.Flights().CancelQuestRewardFlights(); },
                    [&app] { app.sheets.CloseOverlay(); },
                    [quests, presented = quests.PresentedRewards()] { quests.PresentedRewards() = presented; },
                    [&app, size = app.host.display.Size()] { SetScreenSize(app, size); },
                    [&app] { app.Navigation().ShowHome(); },
                    [&app, save = app.progress.Data()] { app.progress.Data() = save; },
                    [&app] { app.progress.Save(); },
                });
  // Flights and remembered rewards from before this run would otherwise disturb the badge and
  // flight checks.
  quests.Flights().CancelQuestRewardFlights();
  quests.PresentedRewards().clear();
  ReceiptValidation(app);
  app.progress.Data().dailyQuests = Core::LocalDailyQuests::Normalize({}, app.UtcMillis());
  app.progress.Data().reducedMotion = false;
  app.Navigation().ShowHome();
  co_await NextFrame();
  Badge(app, 0);

  // Each step starts from what the one before left behind, so the order is fixed. The badge runs
  // 0, then 2 once rewards are earned, 1 after the stars, 0 after the streak, 1 with the race, 0
  // after its claim and 0 on the new day.
  co_await CheckGuestAbandonedAttempt(app);
  EarnCampaignRewards(app);
  for (const Vec2 size : PhoneSizes) {
    co_await CheckBadgeLayout(app, destination, size);
  }
  co_await CheckStarsReward(app, destination);
  co_await CheckStreakReward(app, destination);
  co_await CheckRaceRewardWithReducedMotion(app, destination);
  co_await CheckNewDay(app);
}

}  // namespace

Routine CheckGuest(VuskApp& app, std::string destination) {
  Require(!app.HasAccount() && IsolatedSave(app.host), "guest tests require explicit isolated save");
  // Taken before the first change. The comparison follows once CheckFreshDay has ended and its
  // restoration has run.
  const std::string save = ToJson(app.progress.Data());
  co_await CheckFreshDay(app, destination);
  AssertIsolatedSaveRestored(app.host, app.progress, save, destination, "v012-quest");
  // Reached only when every check and the comparison of the save have passed, since a failed one
  // throws.
  DeclarePassed(app, JoinPath(destination, GuestPassFile), Summary, "VUSK_V012_QUEST_REWARDS_GUEST_PASSED");
}

}  // namespace Vusk::QA::QuestRewardValidation
