#include "server/cups/bracket.hpp"

#include <set>

#include <gtest/gtest.h>

#include "base/record.hpp"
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
    EXPECT_EQ(watched.bouts.size(), 15U);
    EXPECT_NE(watched.championId, "ann") << "bots beat a player who gives no orders";
  }
}

}  // namespace
}  // namespace Vusk::Server::Cups
