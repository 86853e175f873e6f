/*
 * Checks the economy and daily quests that are kept locally, by calling their rules on plain state
 * with a given time instead of the clock. Most tests sit on an edge: the last millisecond of a
 * game day, a wallet nearly full, a streak one level short. The records passed in are changed in
 * place, so successive calls in a test build on each other.
 */
#include <gtest/gtest.h>

#include "base/date.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "core/economy/local_economy.hpp"

namespace Vusk::Core {
namespace {

/// 2026-03-01 21:00:00 UTC, when the game's 2 March begins.
constexpr std::int64_t Midnight = 1772398800000;
// The last millisecond of 1 March, so that a step of one millisecond changes the game day.
constexpr std::int64_t FirstOfMarch = Midnight - 1;

TEST(Economy, RepairsAnyRecord) {
  // The shop item in the passed catalogue does not make chip_forged real, so it is dropped from
  // what is owned. The chip slot holds a ring and shape_hex is not owned, so both fall back to the
  // default, while the owned ring stays. The three classic items are added.
  const EconomyState state = LocalEconomy::Normalize({
      .wallet = {-5, 2000000000},
      .daily = {.lastClaimDate = "yesterday", .day = 99, .totalClaims = -3},
      .owned = {"chip_forged", "ring_volcano"},
      .equipped = {.chip = "ring_volcano", .ring = "ring_volcano", .shape = "shape_hex"},
      .catalog = {{.id = "chip_forged"}},
  });
  EXPECT_EQ(state.wallet, (WalletBalance{0, MaxBalance}));
  EXPECT_EQ(std::tie(state.daily.lastClaimDate, state.daily.day), std::tuple("", 1));
  EXPECT_EQ(state.owned, (std::vector<std::string>{"ring_volcano", "chip_classic", "ring_classic", "shape_classic"}));
  EXPECT_EQ(state.equipped, EquippedCosmetics{.ring = "ring_volcano"});
}

TEST(Economy, TheGiftOpensOnceEachGameDay) {
  EconomyState state;
  EXPECT_EQ(LocalEconomy::Claim(state, FirstOfMarch), (DailyReward{1, 1, 100}));
  EXPECT_EQ(state.daily.nextClaimAt, Midnight);
  EXPECT_FALSE(state.daily.claimable);
  // Two claims a millisecond apart both succeed, as what counts is the game day and not 24 hours
  // passed.
  EXPECT_EQ(LocalEconomy::Claim(state, Midnight), (DailyReward{2, 2, 0}));
  EXPECT_EQ(state.daily.nextClaimAt, Midnight + MillisPerDay);
  EXPECT_FALSE(LocalEconomy::Claim(state, Midnight + MillisPerDay - 1));
  EXPECT_FALSE(LocalEconomy::Claim(state, FirstOfMarch)) << "the clock was set back";
}

TEST(Economy, TheGiftCycleSurvivesMissedDaysAndStartsOver) {
  EconomyState state;
  for (int claim = 0; claim < 8; ++claim) {
    // Claims come three days apart and still advance by one: the seventh gives day 7, and the
    // eighth gives 7 % 7 + 1 = 1.
    EXPECT_EQ(LocalEconomy::Claim(state, Midnight + 3 * claim * MillisPerDay).value().day, claim % 7 + 1);
  }
  // The sum of all eight gifts, so a change to any day's gift changes it.
  EXPECT_EQ(state.wallet, (WalletBalance{1950, 29}));
}

TEST(Economy, SpendsAndWearsOnlyWhatIsOwned) {
  EconomyState state{.wallet = {.hints = 1}};
  EXPECT_TRUE(LocalEconomy::SpendHint(state));
  EXPECT_FALSE(LocalEconomy::SpendHint(state));
  EXPECT_FALSE(LocalEconomy::Equip(state, "shape_hex"));
  state.owned.emplace_back("shape_hex");
  EXPECT_TRUE(LocalEconomy::Equip(state, "shape_hex"));
  EXPECT_EQ(state.equipped, EquippedCosmetics{.shape = "shape_hex"});
}

TEST(Economy, TheShopCanBeWalkedWhileTheRulesRun) {
  EconomyState state = LocalEconomy::Normalize();
  // The addresses of the lists are kept, not their contents: if View rebuilt a list in new
  // storage, a loop over the shop would be left with dangling iterators.
  const auto lists = std::pair(state.catalog.data(), state.hintPacks.data());
  LocalEconomy::View(state, Midnight);
  EXPECT_EQ(std::pair(state.catalog.data(), state.hintPacks.data()), lists);
}

TEST(Economy, PaysForALevelOnce) {
  EconomyState state{.wallet = {.coins = MaxBalance - 7}};
  LocalEconomy::BaselineLevels(state, {3});
  // Level 1 pays once, level 3 was marked beforehand as paid, and 0 is no level. Level 2 still
  // reports 5 though only 2 coins fit: MaxBalance - 7 + 5 + 5 stops at MaxBalance.
  for (const auto& [level, paid] : {std::pair{1, 5}, {1, 0}, {3, 0}, {0, 0}, {2, 5}}) {
    EXPECT_EQ(LocalEconomy::AwardLevel(state, level), paid) << level;
  }
  EXPECT_EQ(state.wallet.coins, MaxBalance);
}

TEST(Quests, StartOverOnALaterDayOnly) {
  for (const char* date : {"2026-02-28", "never", ""}) {
    EXPECT_EQ(LocalDailyQuests::Normalize({.date = date, .campaignStars = 9}, FirstOfMarch),
              LocalDailyQuestProgress{.date = "2026-03-01"});
  }
  // Progress dated after the present day is kept, as when the clock is set back. The reset time
  // follows the date of the progress, the end of 2 March, and counts are shown within 0 and the
  // goal of 15.
  const LocalDailyQuestProgress tomorrow{.date = "2026-03-02", .campaignStars = 99, .humanRaces = -1};
  const DailyQuestSnapshot view = LocalDailyQuests::View(tomorrow, FirstOfMarch);
  EXPECT_EQ(view.resetAt, Midnight + MillisPerDay);
  EXPECT_EQ(view.items.at(0).progress, 15);
  EXPECT_EQ(view.items.at(1).progress, 0);
}

TEST(Quests, CountOnlyNewStars) {
  LocalDailyQuestProgress progress{.campaignStars = 12};
  // Only the gain over the previous best is added, and a worse result takes nothing away: 12 + 2 =
  // 14, then 14 + 3 stops at 15.
  for (const auto& [stars, previous, total] : {std::tuple{3, 3, 12}, {1, 3, 12}, {3, 1, 14}, {3, 0, 15}}) {
    LocalDailyQuests::Campaign(progress, 1, stars, previous, false);
    EXPECT_EQ(progress.campaignStars, total);
  }
}

TEST(Quests, TheStreakNeedsThreeDifferentCleanLevels) {
  LocalDailyQuestProgress progress;
  // Repeating level 4 after 4 and 7 starts a new streak of 1 with that level in it. A level that
  // is not clean drops an unfinished streak to 0, but a finished streak of 3 stays.
  for (const auto& [level, clean, streak] : {std::tuple{4, true, 1},
                                             {5, false, 0},
                                             {4, true, 1},
                                             {7, true, 2},
                                             {4, true, 1},
                                             {7, true, 2},
                                             {9, true, 3},
                                             {10, false, 3}}) {
    LocalDailyQuests::Campaign(progress, level, 3, 3, clean);
    EXPECT_EQ(progress.perfectStreak, streak) << level;
  }
}

TEST(Quests, LeavingAfterActingBreaksAnUnfinishedStreak) {
  const struct {
    int streak, moves;
    bool usedHint, pure;
    const char* journal;
    bool broken;
  } cases[] = {{2, 0, false, true, "", false}, {2, 1, false, true, "", true},      {1, 0, true, true, "", true},
               {1, 0, false, false, "", true}, {1, 0, false, true, "reset", true}, {3, 1, true, false, "move", false},
               {0, 1, false, true, "", false}};
  for (const auto& [streak, moves, usedHint, pure, journal, broken] : cases) {
    LocalDailyQuestProgress progress{.perfectStreak = streak};
    const GuestAction actions[] = {{journal}};
    EXPECT_EQ(LocalDailyQuests::AbandonCampaign(progress, moves, usedHint, pure, actions), broken);
    EXPECT_EQ(progress.perfectStreak, broken ? 0 : streak);
  }
}

TEST(Quests, PayOnceAndOnlyIntoAWalletWithRoom) {
  LocalDailyQuestProgress progress{.date = "2026-03-01", .campaignStars = 15, .perfectStreak = 3};
  // There is room for 29 coins and the reward is 30. The refusal must leave the quest unclaimed,
  // since the same claim succeeds once the wallet is emptied.
  EconomyState economy{.wallet = {.coins = MaxBalance - 29}};
  EXPECT_FALSE(LocalDailyQuests::Claim(progress, economy, QuestId::CampaignStars, FirstOfMarch));

  economy.wallet.coins = 0;
  EXPECT_EQ(LocalDailyQuests::Claim(progress, economy, QuestId::CampaignStars, FirstOfMarch), (QuestReward{30, 1}));
  // In turn: already paid, not finished, and no such quest.
  for (const char* id : {QuestId::CampaignStars, QuestId::HumanRace, "unknown"}) {
    EXPECT_FALSE(LocalDailyQuests::Claim(progress, economy, id, FirstOfMarch)) << id;
  }
  // The streak was finished, but on 1 March; at midnight that progress no longer counts.
  EXPECT_FALSE(LocalDailyQuests::Claim(progress, economy, QuestId::PerfectStreak, Midnight)) << "a day late";
  EXPECT_EQ(economy.wallet, (WalletBalance{30, 1}));
}

}  // namespace
}  // namespace Vusk::Core
