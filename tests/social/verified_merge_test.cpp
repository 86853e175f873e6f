/*
 * Checks the merge of progress verified by the server into a local save, for the main save and for
 * the weekly one. Each test puts valid, worse and malformed entries into one merge and then
 * compares the whole result, so an entry that slips through shows up as an extra element.
 */
#include "player/saves/verified_merge.hpp"

#include <gtest/gtest.h>

#include "account/wire/progression.hpp"
#include "rooms/weekly/weekly_store.hpp"
#include "tests/server_rig/server_rig.hpp"

namespace Vusk::Testing {
namespace {

using Bests = std::vector<Core::BestEntry>;

TEST(VerifiedMerge, OnlyAddsAndLowersAndSkipsWhatIsInvalid) {
  const Core::ContentCatalog& catalog = ServerRig::Catalog();
  Core::SaveData save{.best = {{1, 9}, {2, 9}},
                      .dailyBest = {{"2026-03-01", 8}},
                      .dailyDates = {"2026-03-01"},
                      .dailyChallenge = Core::DailyChallenge{"2026-03-01", "local"},
                      .coopWins = 5};
  // Level 1 keeps 9 against 12, level 2 drops from 9 to 7, and level 3 is added with 0 moves;
  // level 0 and the 10001 moves are skipped. The 30th of February, the negative count and "never"
  // are dropped too. Wins take the larger number: 5 over 2.
  Networking::VerifiedProgress verified{.best = {{1, 12}, {2, 7}, {0, 3}, {4, 10001}, {3, 0}},
                                        .dailyBest = {{"2026-03-01", 6}, {"2026-02-30", 4}, {"2026-03-02", -1}},
                                        .dailyDates = {"2026-03-01", "never", "2026-03-03"},
                                        .coopWins = 2,
                                        .duelWins = 4,
                                        .dailyChallenge = Core::DailyChallenge{"2026-03-03", "unknown"}};
  UI::MergeVerified(save, verified, catalog);
  EXPECT_EQ(save.best, (Bests{{1, 9}, {2, 7}, {3, 0}}));
  EXPECT_EQ(save.dailyBest, (std::vector<Core::DailyBestEntry>{{"2026-03-01", 6}}));
  EXPECT_EQ(save.dailyDates, (std::vector<std::string>{"2026-03-01", "2026-03-03"}));
  EXPECT_EQ(std::pair(save.coopWins, save.duelWins), std::pair(5, 4));
  EXPECT_EQ(save.dailyChallenge->templateId, "local");

  // The same challenge is taken once its template is one that the catalog has.
  verified.dailyChallenge->templateId = catalog.DailyTemplates().front().templateId;
  UI::MergeVerified(save, verified, catalog);
  EXPECT_EQ(save.dailyChallenge->date, "2026-03-03");
}

TEST(VerifiedMerge, WeeksTakeTheServersParAndOneTokenEach) {
  const std::string monday = "2026-03-02";
  UI::WeeklySave save{.best = {{monday, 1, 5, 4}}, .tokens = {{monday, "solo"}}};
  // Moves stay at the lower 5 while par becomes the server's 5. Entries dated on a Tuesday and the
  // one numbered 11 are dropped. The first week keeps its "solo" token, and the new week's is
  // stored with the source "server", not "team".
  UI::MergeVerified(save, {.weeklyBest = {{monday, 1, 7, 5}, {monday, 11, 3, 3}, {"2026-03-03", 2, 3, 3}},
                           .weeklyTokens = {{monday, "team"}, {"2026-03-09", "team"}, {"2026-03-10", "team"}}});
  ASSERT_EQ(save.best.size(), 1);
  EXPECT_EQ(std::pair(save.best[0].moves, save.best[0].par), std::pair(5, 5));
  ASSERT_EQ(save.tokens.size(), 2);
  EXPECT_EQ(save.tokens[0].source, "solo");
  EXPECT_EQ(save.tokens[1].source, "server");
}

}  // namespace
}  // namespace Vusk::Testing
