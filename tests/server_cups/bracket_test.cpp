/*
 * Drives a cup and a single bout without a server or a clock, by passing the moment to AdvanceCup
 * and AdvanceBout. The outcome must depend on the cup's data and the time reached, not on how
 * often these are called.
 */
#include "server/cups/bracket.hpp"

#include <set>

#include <gtest/gtest.h>

#include "base/record.hpp"
#include "server/cups/battle.hpp"
#include "server/cups/bidding.hpp"

namespace Vusk::Server::Cups {
namespace {

TEST(Bracket, ACupEndsTheSameHoweverSeldomTheServerLooks) {
  std::set<std::string> ids;
  for (const std::string id : {"a", "b", "c", "d", "e"}) {
    Cup watched{.id = id, .secret = id, .registrationEndsAt = 1000};
    PlaceBid(watched, {.id = "ann", .accountId = "ann"}, 500);
    Cup forgotten = watched;
    std::set<std::string> own;
    while (watched.IsLive()) {
      AdvanceCup(watched, DueAt(watched));
      for (const Bout& bout : watched.bouts) {
        // A bout without a finished round has no lastRound, so the id of its match is taken. `own`
        // lets the same round be met again within a cup, while `ids` spans all five cups and fails
        // on a repeat.
        const auto round = bout.match.lastRound.value_or(Networking::CupRound{.id = bout.match.id});
        if (own.insert(round.id).second) {
          ASSERT_TRUE(ids.insert(round.id).second) << round.id;
          for (const auto& event : round.events) {
            ASSERT_TRUE(ids.insert(event.id).second) << event.id;
          }
        }
      }
    }
    AdvanceCup(forgotten, watched.endedAt + 1'000'000);
    EXPECT_EQ(ToJson(forgotten), ToJson(watched));
    // Sixteen seats take 8 + 4 + 2 + 1 bouts.
    EXPECT_EQ(watched.bouts.size(), 15U);
    EXPECT_NE(watched.championId, "ann") << "bots beat a player who gives no orders";
  }
}

TEST(Bout, ADoubleKnockOutIsATieAndAnExactTieGoesByTheLot) {
  for (const auto& [lot, winner] : {std::pair{0, "a"}, {1, "b"}}) {
    Bout bout{.match = {.playerIds = {"a", "b"}, .fighters = {{"a", 30, 1, 1}, {"b", 30, 1, 1}}},
              .corners = {{}, {}},
              .lot = lot};
    StartBattle(bout, 0);
    for (const std::size_t side : {0U, 1U}) {
      SealOrder(bout, side, {.type = "strike", .power = 1, .lane = 1, .round = 1});
    }
    // Each strike deals 30 to a fighter with 30 health. The round takes 18 s and the tie-break 45
    // s, so it is still open at 62,999 ms; at 63,000 ms the lot picks the side.
    AdvanceBout(bout, 18'000 + 44'999);
    EXPECT_EQ(bout.match.status, "tiebreak");
    AdvanceBout(bout, 18'000 + 45'000);
    EXPECT_EQ(bout.match.winnerId, winner);
  }
}

}  // namespace
}  // namespace Vusk::Server::Cups
