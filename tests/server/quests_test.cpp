/*
 * Drives the daily quests through solved and abandoned runs, then checks the counters and the
 * payment. SolveAfter puts chosen actions in front of a full solution to make a win less than
 * perfect. A claim carries its own request id and day, so a test can send the same one again, even
 * after the day has turned.
 */
#include "account/wire/quests.hpp"

#include "server/services.hpp"
#include "tests/server/server_test.hpp"

namespace Vusk::Testing {
namespace {

using Networking::QuestClaimCommand;
using Networking::QuestEnvelope;

class Quests : public ServerTest {
 protected:
  /// Stars, races and streak.
  std::vector<int> Counters() {
    const auto quests = Read<QuestEnvelope>(server.Get("/api/quests", anna.token)).quests.value();
    return {quests.items.at(0).progress, quests.items.at(1).progress, quests.items.at(2).progress};
  }
  QuestClaimCommand ClaimOf(const char* questId) { return {anna.id, server.NewId(), Today, questId}; }
  Server::Reply Send(const QuestClaimCommand& claim) { return server.Post("/api/quests/claim", claim, anna.token); }

  void SolveAfter(Journal journal, int levelId) {
    const Journal solution = SolutionOf(Level(levelId));
    journal.insert(journal.end(), solution.begin(), solution.end());
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(ErrorOf(Submit(OpenCampaign(levelId), journal)), "");
  }
  void Abandon(int levelId, const Journal& journal) {
    const Networking::RunStart start{.requestId = server.NewId(), .kind = "campaign", .levelId = levelId};
    server.Post("/api/runs", start, anna.token);
    // Names the run by the request id that started it and leaves the run id empty.
    server.Post("/api/runs/abandon", Networking::RunCancellation{anna.id, "", start.requestId, journal}, anna.token);
  }
};

TEST_F(Quests, CountNewStarsAndOnlyAnUnbrokenStreak) {
  SolveAfter({}, 1);
  // A hint still leaves three stars, 3 + 3 = 6, but breaks the streak that level 1 began.
  SolveAfter({{.type = "hint"}}, 2);
  EXPECT_EQ(Counters(), (std::vector{6, 0, 0}));

  // Level 2 has given its stars already, so only level 3 adds any: 6 + 3 = 9. Its undo sets the
  // streak back to nothing.
  SolveAfter({}, 2);
  SolveAfter({SolutionOf(Level(3))[0], {.type = "undo"}}, 3);
  EXPECT_EQ(Counters(), (std::vector{9, 0, 0}));

  SolveAfter({}, 4);
  // Giving up before the first move keeps the streak at 1; giving up after a move, as below, ends
  // it.
  Abandon(5, {});
  EXPECT_EQ(Counters(), (std::vector{12, 0, 1}));
  Abandon(5, {SolutionOf(Level(5))[0]});
  server.Transact([&](Server::Services& services) { services.quests.CountHumanRace(anna.id); });
  EXPECT_EQ(Counters(), (std::vector{12, 1, 0}));

  clock.Advance(SecondsPerDay);
  EXPECT_EQ(Counters(), (std::vector{0, 0, 0}));
}

TEST_F(Quests, PayOnceHoweverOftenTheyAreClaimed) {
  const QuestClaimCommand claim = ClaimOf("campaign_stars");
  // The same claim is paid further down, so this refusal must not be remembered under its request
  // id.
  EXPECT_EQ(ErrorOf(Send(claim)), "quest_incomplete");
  EXPECT_EQ(ErrorOf(Send(ClaimOf("free_coins"))), "quest_unknown");
  for (int levelId = 1; levelId <= 5; ++levelId) {
    SolveAfter({}, levelId);
  }

  const auto paid = Read<QuestEnvelope>(Send(claim)).receipt.value();
  EXPECT_FALSE(paid.alreadyClaimed);
  // A new request id for a paid quest reports the reward again but adds nothing to the wallet.
  const auto again = Read<QuestEnvelope>(Send(ClaimOf("campaign_stars"))).receipt.value();
  EXPECT_TRUE(again.claimed && again.alreadyClaimed);
  EXPECT_EQ(again.reward, (Core::QuestReward{30, 1}));

  clock.Advance(SecondsPerDay);
  server.Restart();
  // The first claim's own id still returns its first receipt, after a restart and on the next day,
  // while a new claim for the day gone by is refused.
  EXPECT_EQ(ToJson(Read<QuestEnvelope>(Send(claim)).receipt.value()), ToJson(paid));
  EXPECT_EQ(ErrorOf(Send(ClaimOf("perfect_streak"))), "day_changed");
  // Five first clears at 5 coins make 25, and the quest adds 30 coins and one hint, once.
  EXPECT_EQ(Wallet(), (Core::WalletBalance{55, 1}));
}

}  // namespace
}  // namespace Vusk::Testing
