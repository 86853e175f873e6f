/*
 * Checks the lists that the server keeps in ranked or dated order: leaderboards, ratings, cup
 * medals, game history and notifications. The tests put rows in through the rig or through a
 * transaction on the server's services, then read them back over HTTP. Where a list is capped,
 * they add a few rows more than fit, so that a missing cap or a wrong order shows in the first and
 * last entries.
 */
#include <fmt/format.h>

#include "account/wire/leaderboard.hpp"
#include "core/progress/tournament_medal_journal.hpp"
#include "server/services.hpp"
#include "tests/server/server_test.hpp"

namespace Vusk::Testing {
namespace {

using Networking::LeaderboardEnvelope;
using Networking::NotificationSnapshot;
using Networking::PlayerHistoryPage;
using Server::League;
using Server::Services;

class Standings : public ServerTest {
 protected:
  LeaderboardEnvelope Board(const std::string& kind, const std::string& token = "") {
    return Read<LeaderboardEnvelope>(server.Get("/api/leaderboard?kind=" + kind, token));
  }
  Server::Reply History(const std::string& query) { return server.Get("/api/profile/history?" + query, anna.token); }
};

TEST_F(Standings, ListFiftyAndTellAPlayerBelowThemTheirPlace) {
  // The fewest stars of 52 players put her below the 50 entries, so only `you` tells her place.
  // The fifty who tie behind player7 are led by player0, who was the first of them to finish.
  server.ClearCampaign(anna, 1);
  for (int player = 0; player < 51; ++player) {
    server.ClearCampaign(server.Register(fmt::format("player{}", player)), player == 7 ? 3 : 2);
  }
  const auto board = Board("stars", anna.token);
  ASSERT_EQ(board.entries.size(), 50U);
  EXPECT_EQ(board.totalPlayers, 52);
  EXPECT_EQ(board.entries[0].name, "player7");
  EXPECT_EQ(board.entries[0].stars, 9);
  EXPECT_EQ(board.entries[1].name, "player0");
  EXPECT_EQ(board.you.value().rank, 52);
  EXPECT_FALSE(Board("stars").you);
}

TEST_F(Standings, RateEachModeApartAndAllOfThemTogether) {
  const TestPlayer boris = server.Register("boris");
  server.Transact([&](Services& services) {
    // The last argument is the index of the winner: 1 is boris, 0 is anna, and nullopt is a draw,
    // which moves no points here although the race ratings are 984 and 1016 by then.
    EXPECT_EQ(services.ratings.RecordGame(League::Race, {anna.id, boris.id}, 1), (std::array{-16, 16}));
    EXPECT_EQ(services.ratings.RecordGame(League::Race, {anna.id, boris.id}, std::nullopt), (std::array{0, 0}));
    EXPECT_EQ(services.ratings.RecordGame(League::Duel, {anna.id, boris.id}, 0), (std::array{16, -16}));
  });
  const auto profile = Read<Networking::PlayerProfileEnvelope>(server.Get("/api/profile", anna.token)).profile.value();
  EXPECT_EQ(std::tuple(profile.race->rating, profile.race->losses, profile.race->draws), std::tuple(984, 1, 1));
  EXPECT_EQ(std::tuple(profile.duel->rating, profile.duel->wins), std::tuple(1016, 1));
  EXPECT_EQ(AccountOf(anna).progression->rating.games, 3);
  EXPECT_EQ(Board("race").entries.at(0).accountId, boris.id);
  EXPECT_EQ(Board("duel").entries.at(0).rating, 1016);
  // The combined rating is not the mean of the leagues: 984 and 1016 would give 1000, but the
  // leader has 1001.
  EXPECT_EQ(Board("elo").entries.at(0).rating, 1001);
}

TEST_F(Standings, AddUpCupsIntoMedalsThatTheGameAnnounces) {
  Core::TournamentMedalJournal journal;
  // The first look takes in what the player already has, so that the second leaves only new medals
  // pending.
  ASSERT_TRUE(journal.Observe(AccountOf(anna).progression->tournamentMedals));
  server.Transact([&](Services& services) {
    services.cupRecords.Add(anna.id, {.games = 1, .prizeCoins = 60, .cupTrophies = 1, .cupFinals = 1});
    // Records add up: two prizes of 60 make 120 coins and pass the 100 of the medal, which neither
    // reaches alone.
    services.cupRecords.Add(anna.id, {.games = 1, .prizeCoins = 60, .cupTrophies = 1, .cupFinals = 1});
  });
  ASSERT_TRUE(journal.Observe(AccountOf(anna).progression->tournamentMedals));
  ASSERT_EQ(journal.pending.size(), 2U);
  EXPECT_EQ(journal.pending[1].id, "cup_prize_coins-100");
  EXPECT_EQ(Board("cup").entries.at(0).cupTrophies, 2);
}

TEST_F(Standings, PageThroughTheLatestTwoHundredGames) {
  server.Transact([&](Services& services) {
    // Games 0 to 204 go in and the latest 200 stay, which drops 0 to 4. Every fifth is a cup, so
    // 5, 10 and so on up to 200 remain: 40 rows, or one page from 200 to 105 and one from 100 to
    // 5.
    for (int game = 0; game < 205; ++game) {
      services.history.Add(
          anna.id, {.sourceId = std::to_string(game), .mode = game % 5 == 0 ? "cup" : "race", .outcome = "win"});
    }
  });
  EXPECT_EQ(Read<PlayerHistoryPage>(History("mode=all&limit=20")).total, 200);
  const auto first = Read<PlayerHistoryPage>(History("mode=cup&limit=20"));
  const auto last = Read<PlayerHistoryPage>(History("mode=cup&limit=20&cursor=" + first.nextCursor));
  EXPECT_EQ(first.items.front().sourceId, "200");
  EXPECT_EQ(last.items.front().sourceId, "100");
  EXPECT_EQ(last.items.back().sourceId, "5");
  EXPECT_EQ(last.nextCursor, "");
  // An unknown mode, a zero limit, a cursor with more than a number in it and a broken percent
  // escape are refused rather than replaced by defaults.
  for (const char* query : {"mode=storm", "mode=all&limit=0", "mode=all&cursor=1%20OR%201", "mode=%zz"}) {
    EXPECT_EQ(ErrorOf(History(query)), "request_invalid") << query;
  }
}

using Notifications = ServerTest;

TEST_F(Notifications, KeepTheLatestHundredAndAreReadOnlyByTheirOwner) {
  server.Transact([&](Services& services) {
    for (int sent = 0; sent < 210; ++sent) {
      // Halving the counter sends each occasion from 0 to 104 twice. The repeat adds no notice,
      // which leaves 105, and the cap of 100 then drops 0 to 4.
      const std::string occasion = std::to_string(sent / 2);
      services.inbox.Send(anna.id, occasion, {.type = "event", .title = occasion, .body = std::string(3000, 'x')});
    }
  });
  const auto inbox = Read<NotificationSnapshot>(server.Get("/api/notifications", anna.token));
  ASSERT_EQ(inbox.unreadCount, 100);
  EXPECT_EQ(inbox.items.front().title, "104");
  EXPECT_EQ(inbox.items.back().title, "5");
  EXPECT_EQ(inbox.items.back().body.size(), 2000U);

  // Another player names one of her notices. Had that marked it, the count below would be 98
  // instead of 99.
  server.Post("/api/notifications/read", Networking::NotificationRead{{inbox.items[0].id}},
              server.Register("boris").token);
  const auto after = Read<NotificationSnapshot>(
      server.Post("/api/notifications/read", Networking::NotificationRead{{inbox.items[1].id}}, anna.token));
  EXPECT_EQ(after.unreadCount, 99);
  EXPECT_EQ(after.items[1].readAt, clock.UtcMillis());
}

}  // namespace
}  // namespace Vusk::Testing
