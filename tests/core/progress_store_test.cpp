/*
 * Exercises the progress store on one small catalogue: results go in by Solve, RecordSolo or
 * RecordRoom, and the tests read back the frontier, dailies, albums, skins, medals and statistics
 * derived from them. Some tests write the list of best results directly, to reach a state at once
 * or one that play would refuse. Each test gets a fresh fixture, so nothing recorded in one
 * reaches the next.
 */
#include "core/progress/progress_store.hpp"

#include <gtest/gtest.h>

#include "core/policies/quelt_journey_policy.hpp"
#include "tests/core/fixtures.hpp"

namespace Vusk::Core {
namespace {

using namespace Testing;

Level Daily(const char* templateId, int par, std::vector<std::string> rules = {}) {
  Level level = PlainLevel(900);
  level.templateId = templateId;
  level.par = par;
  level.requiredRules = std::move(rules);
  return level;
}

// The tests expect the v1 template and those of par 2 and par 10 not to come up, and the two with
// rules to wait until each of their rules is mastered.
ContentDocument ContentWithDailies() {
  ContentDocument content = SmallContent();
  content.dailyTemplates = {
      Daily("daily-v1-old", 5),  Daily("daily-v2-trivial", 2),          Daily("daily-v2-a", 3),
      Daily("daily-v2-b", 4),    Daily("daily-v2-walls", 5, {"walls"}), Daily("daily-v2-both", 9, {"walls", "ice"}),
      Daily("daily-v2-long", 10)};
  return content;
}

class Progress : public testing::Test {
 protected:
  SoloRecordResult Solve(int id, int moves, bool noHint = true) {
    return store.RecordSolo(*catalog.Get(id), moves, noHint);
  }

  // Gathers the distinct templates of four dates. Asking for the same dates again picks afresh
  // after other dates have been begun, whereas ADateKeepsItsDaily repeats its date with none in
  // between.
  std::set<std::string> DailiesOffered() {
    std::set<std::string> ids;
    for (const char* date : {"2026-04-01", "2026-04-02", "2026-04-03", "2026-04-04"}) {
      ids.insert(store.BeginDaily(date).templateId);
    }
    return ids;
  }

  // Declared before the store, which is built from it, since members are initialised in the order
  // of declaration.
  const ContentCatalog catalog{ContentWithDailies()};
  ProgressStore store{catalog, MedalPolicy::Load(R"({"medals": [{"id": "stars", "key": "totalStars", "title": "Звёзды",
    "tiers": [{"target": 1}, {"target": 3}, {"id": "stars-9", "tier": "gold", "target": 9}, {"target": 20}]}]})")};
};

TEST(GameDay, TurnsAtMidnightInMoscow) {
  // 21:00 UTC on 1 March 2026 in milliseconds, which is midnight in Moscow at UTC+3, so one
  // millisecond less still belongs to 1 March.
  constexpr std::int64_t NinePmUtc = 1772398800000;
  EXPECT_EQ(ProgressStore::MoscowDate(NinePmUtc - 1), "2026-03-01");
  EXPECT_EQ(ProgressStore::MoscowDate(NinePmUtc), "2026-03-02");
  EXPECT_TRUE(ProgressStore::IsISODate("2028-02-29"));
  for (const char* text : {"2026-02-30", "2026-2-03", "2026-02-03 ", ""}) {
    EXPECT_FALSE(ProgressStore::IsISODate(text)) << text;
  }
}

TEST(Stars, FollowPar) {
  for (const auto& [moves, stars] : {std::pair{4, 3}, {5, 3}, {6, 2}, {7, 2}, {8, 1}}) {
    EXPECT_EQ(ProgressStore::Stars(moves, 5), stars) << moves << " moves";
  }
}

TEST_F(Progress, TheFrontierFollowsTheUnbrokenRun) {
  // Level 3 is missing, so the run ends at 2 although three levels are cleared. Level 4 stays
  // closed despite its result, and solving 3 joins it to the run, which jumps to 4.
  store.Data().best = {{1, 5}, {2, 5}, {4, 5}};
  EXPECT_EQ(store.ConsecutiveCampaign(), 2);
  EXPECT_EQ(QueltJourneyPolicy::CompletedSolo(store), 3);
  EXPECT_EQ(store.CampaignFrontier(), 3);
  for (const int id : {1, 3, 4, 101, 900}) {
    EXPECT_EQ(store.CanOpen(PlainLevel(id)), id != 4 && id != 900) << id;
  }
  Solve(3, 5);
  EXPECT_EQ(store.Data().level, 4);
  EXPECT_EQ(store.ConsecutiveCampaign(), 4);
}

TEST_F(Progress, KeepsTheBestResultAndPaysTheFirstCampaignClear) {
  EXPECT_FALSE(Solve(2, 5).recorded);
  EXPECT_FALSE(store.Best(2));

  // The hinted 7 becomes the best result but not a clean one, so the later 9 without a hint enters
  // cleanBest while the best stays 7.
  const SoloRecordResult first = Solve(1, 7, false);
  EXPECT_EQ(std::tie(first.recorded, first.firstClear, first.perfect, first.stars, first.milestoneCoins),
            std::tuple(true, true, false, 2, 5));
  EXPECT_FALSE(Solve(1, 9).firstClear);
  EXPECT_EQ(store.Best(1), 7);
  EXPECT_EQ(store.Data().cleanBest, (std::vector<BestEntry>{{1, 9}}));
  EXPECT_TRUE(Solve(101, 5).firstClear);
  EXPECT_EQ(store.Data().economy.wallet.coins, 5);
}

TEST_F(Progress, KeepsDailyResultsByDate) {
  const Level& level = *catalog.Get(1);
  EXPECT_TRUE(store.RecordSolo(level, 8, true, "2026-03-05").firstClear);
  EXPECT_FALSE(store.RecordSolo(level, 6, true, "2026-03-05").firstClear);
  store.RecordSolo(level, 9, true, "2026-03-04");
  EXPECT_EQ(store.DailyBest("2026-03-05"), 6);
  EXPECT_EQ(store.Data().dailyDates, (std::vector<std::string>{"2026-03-04", "2026-03-05"}));
  EXPECT_EQ(store.GetStats(), ProgressStats{.daily = 2});
}

TEST_F(Progress, NamesTasksAndRefusesNonsense) {
  const Level& level = *catalog.Get(1);
  EXPECT_EQ(ProgressStore::TaskKey(level), "campaign:1");
  EXPECT_EQ(ProgressStore::TaskKey(*catalog.Get(101)), "expedition:101");
  EXPECT_EQ(ProgressStore::TaskKey(level, "2026-03-05"), "daily:2026-03-05");
  EXPECT_EQ(MessageOf([&] { return ProgressStore::TaskKey(level, "today"); }), "Invalid daily date");
  EXPECT_EQ(MessageOf([&] { return store.RecordSolo(level, 5, true, "today"); }), "Invalid daily date");
  EXPECT_EQ(MessageOf([&] { return store.BeginDaily(""); }), "Invalid daily date");
  EXPECT_EQ(MessageOf([&] { return Solve(1, 10001); }), "Invalid result");
}

TEST_F(Progress, TheDailyUsesOnlyMasteredRules) {
  EXPECT_EQ(DailiesOffered(), (std::set<std::string>{"daily-v2-a", "daily-v2-b"}));
  store.Data().best = {{2, 5}};
  EXPECT_TRUE(store.MasteredRules().empty()) << "a campaign level past the frontier teaches nothing";
  Solve(1, 5);
  EXPECT_EQ(DailiesOffered(), std::set<std::string>{"daily-v2-walls"});
  Solve(101, 5);
  EXPECT_EQ(DailiesOffered(), (std::set<std::string>{"daily-v2-walls", "daily-v2-both"}));

  // Ice alone is mastered now. Neither template with rules fits that, and the plain ones serve
  // only while no rule is mastered, so the pick fails.
  store.Data().best = {{101, 5}};
  EXPECT_EQ(MessageOf([&] { return store.BeginDaily("2026-05-01"); }),
            "No beginner daily template in exported content");
}

TEST_F(Progress, ADateKeepsItsDaily) {
  const Level picked = store.BeginDaily("2026-03-11");
  EXPECT_EQ(picked.templateId, "daily-v2-b");
  EXPECT_EQ(picked.dailyDate, "2026-03-11");
  // These solves master walls, which would steer a new pick to another template; the date must
  // still return the first.
  Solve(1, 5);
  Solve(2, 5);
  EXPECT_EQ(store.BeginDaily("2026-03-11"), picked);
}

TEST_F(Progress, APerfectAlbumUnlocksItsSkin) {
  const ExpeditionGroup& group = catalog.Groups()[0];
  Solve(101, 5);
  Solve(102, 6);
  const AlbumProgress album = store.GetAlbum(group);
  EXPECT_EQ(std::tie(album.completed, album.perfect, album.total, album.earned), std::tuple(2, 1, 2, false));
  EXPECT_EQ(store.UnlockedSkins(), (std::set<std::string>{"coral", "ink", "mint"}));

  Solve(102, 5);
  EXPECT_TRUE(store.UnlockedSkins().contains("glacier"));
  // Three perfect results are asked for, but the repeated 101 counts once and 999 is unknown,
  // leaving two. An empty group is not earned either, though 0 of 0 is reached.
  EXPECT_FALSE(store.GetAlbum({.total = 3, .levelIds = {101, 101, 102, 999}}).earned);
  EXPECT_FALSE(store.GetAlbum({}).earned);
}

TEST_F(Progress, MedalsFollowTheStatistics) {
  Solve(1, 7);
  Solve(101, 9, false);
  EXPECT_EQ(store.GetStats(), (ProgressStats{.completed = 2, .totalStars = 3, .clean = 1, .ice = 1}));

  const std::vector<MedalProgress> medals = store.GetMedals();
  ASSERT_EQ(medals.size(), 4U);
  // Three stars reach the targets 1 and 3, so tiers 0 and 1 are earned and only tier 2, with
  // target 9, is next.
  for (const MedalProgress& medal : medals) {
    EXPECT_EQ(medal.earned, medal.tierIndex < 2);
    EXPECT_EQ(medal.next, medal.tierIndex == 2);
  }
  EXPECT_EQ(medals[2], (MedalProgress{"stars-9", "stars", "Звёзды · 9", "", "", "gold", 3, 9, 2, 4, false, true}));
}

TEST_F(Progress, CountsEachFinishedRoomOnce) {
  const struct {
    const char* code;
    const char* mode;
    bool finished;
    int you, winner, completed, total;
    bool won;
  } rooms[] = {
      {"A", "duel", false, 0, 0, 0, 0, false}, {"A", "duel", true, 1, -1, 0, 0, false},
      {"A", "duel", true, 1, 1, 0, 0, true},   {"A", "duel", true, 1, 1, 0, 0, false},
      {"B", "duel", true, 0, 1, 0, 0, false},  {"A", "coop", true, 0, -1, 10, 10, true},
      {"B", "coop", true, 0, 0, 9, 10, false}, {"C", "coop", true, 0, 0, 0, 0, false},
      {"D", "race", true, 0, 0, 3, 3, false},  {"D", "coop", true, 2, 0, 3, 3, false},
      {"", "duel", true, 0, 0, 0, 0, false},
  };
  // The order of the rows matters. The duel in A without a winner leaves no award behind, so the
  // same room can still be won, once; a lost duel or a failed coop is noted without counting as a
  // win. The mode "race", a player number of 2 or an empty code leaves nothing.
  for (const auto& [code, mode, finished, you, winner, completed, total, won] : rooms) {
    EXPECT_EQ(store.RecordRoom(code, mode, finished, you, winner, completed, total), won) << mode << ':' << code;
  }
  EXPECT_EQ(store.Data().roomAwards, (std::vector<std::string>{"duel:A", "duel:B", "coop:A", "coop:B", "coop:C"}));
  EXPECT_EQ(store.GetStats(), (ProgressStats{.coop = 1, .duel = 1}));
}

}  // namespace
}  // namespace Vusk::Core
