/*
 * Loads the player's profile, match history and leaderboards, and checks what stays on display
 * when a reply is late, unsound or missing. Profile and history are cached for the next start, and
 * the status line tells confirmed data from remembered data. Later requests win over earlier ones,
 * and a refused reply leaves the previous board in place. Leaderboards also work for guests.
 */
#include "server/services.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

class Results : public AccountTest {
 protected:
  Results() {
    server.Transact([&](Server::Services& services) {
      // With pages of 20, 25 games give a full first page and a second one of 5. The loop counter
      // keeps the source ids distinct.
      for (int game = 0; game < 25; ++game) {
        services.history.Add(anna.id, {.sourceId = std::to_string(game), .mode = "race", .outcome = "win"});
      }
    });
  }

  void LoadProfile() {
    Client().LoadPlayerProfile();
    Settle();
  }
  void LoadHistory(const char* mode, bool more) {
    Client().LoadPlayerHistory(mode, more);
    Settle();
  }

  const Testing::TestPlayer anna = SignIn("anna");
};

TEST_F(Results, TheProfileIsShownFromTheCacheAfterARestart) {
  LoadProfile();
  EXPECT_EQ(Client().PlayerProfileStatus(), "Результаты подтверждены сервером");
  phone.network.unplugged = true;
  Crash();
  // Before any request the cached results are labelled as not yet refreshed. The failed load
  // changes the label and keeps the 20 items.
  EXPECT_EQ(Client().PlayerProfileStatus(), "Последняя синхронизация · данные пока не обновлены");
  LoadProfile();
  EXPECT_EQ(Client().PlayerProfileStatus(), "Нет связи · показана последняя синхронизация");
  EXPECT_EQ(Client().PlayerHistory()->items.size(), 20U);
}

TEST_F(Results, AnUnsoundProfileIsRefused) {
  using Envelope = PlayerProfileEnvelope;
  // One flaw is enough to refuse the envelope: a foreign account, a missing duel section, a total
  // of 201, a repeated item id or an unknown outcome.
  const std::function<void(Envelope&)> flaws[] = {
      [](Envelope& e) { e.profile->accountId = "boris"; }, [](Envelope& e) { e.profile->duel.reset(); },
      [](Envelope& e) { e.history->total = 201; }, [](Envelope& e) { e.history->items[1].id = e.history->items[0].id; },
      [](Envelope& e) { e.history->items[0].outcome = "left"; }};
  for (const auto& spoil : flaws) {
    Tamper("/api/profile", spoil);
    LoadProfile();
    EXPECT_EQ(Client().PlayerProfileStatus(), "Не удалось обновить результаты. Повтори подключение.");
  }
}

TEST_F(Results, HistoryGrowsPageByPageWithoutRepeats) {
  LoadHistory("race", false);
  // More pages can be asked for just the mode on display. Race is loaded, so this call for cup
  // sends nothing.
  LoadHistory("cup", true);
  EXPECT_EQ(SentTo("/history"), 1);

  const PlayerHistoryItem last = Client().PlayerHistory()->items.back();
  // Page two now begins with the last item of page one, as if the list had shifted between
  // requests. 20 + 6 - 1 repeated item gives 25.
  Tamper<PlayerHistoryPage>("/history", [&](PlayerHistoryPage& page) { page.items.insert(page.items.begin(), last); });
  LoadHistory("race", true);
  EXPECT_EQ(Client().PlayerHistory()->items.size(), 25U);
  EXPECT_EQ(Client().PlayerProfileStatus(), "История обновлена · статистику можно обновить отдельно");
  LoadHistory("race", true);
  // All 25 games are present, so the last call found nothing more to ask for.
  EXPECT_EQ(SentTo("/history"), 2);
}

TEST_F(Results, ALaterRequestSupersedesASlowerOne) {
  // The cup history and the weekly board, which goes out as kind=elo, arrive after the requests
  // that followed them. Their replies must not overwrite the newer mode "all" and board "stars".
  phone.network.FailNext("/history", Fault::Delay(1));
  phone.network.FailNext("kind=elo", Fault::Delay(1));
  Client().LoadPlayerHistory("cup");
  Client().LoadLeaderboard("weekly");
  Client().LoadLeaderboard("stars");
  LoadProfile();
  EXPECT_EQ(SentTo("kind=elo"), 1);
  EXPECT_EQ(Client().PlayerHistory()->mode, "all");
  EXPECT_EQ(Client().Leaderboard()->kind, "stars");
}

TEST_F(Results, LeaderboardsNeedNoAccount) {
  Solve(1);
  Settle();
  Client().Logout();
  // A guest has no place of their own on the board, so the client must drop the one put into this
  // reply.
  Tamper<LeaderboardEnvelope>("/leaderboard", [](LeaderboardEnvelope& board) { board.you.emplace(); });
  Client().LoadLeaderboard("stars");
  Settle();
  EXPECT_EQ(Client().Leaderboard()->entries.at(0).accountId, anna.id);
  EXPECT_FALSE(Client().Leaderboard()->you);
}

TEST_F(Results, AReplyThatHoldsNoBoardKeepsTheLastOne) {
  Solve(1);
  Settle();
  Client().LoadLeaderboard("stars");
  Settle();
  ASSERT_TRUE(Client().Leaderboard());
  // An empty object, a board without entries, and entries that are an object instead of a list:
  // each arrives with status 200, so the content alone has to give it away.
  for (const char* body : {R"({})", R"({"kind":"stars","totalPlayers":3})", R"({"entries":{}})"}) {
    phone.network.FailNext("kind=duel", Fault::Answer(200, body));
    Client().LoadLeaderboard("duel");
    Settle();
    EXPECT_EQ(Client().Status(), "Не удалось прочитать рейтинг.") << body;
    EXPECT_EQ(Client().Leaderboard()->kind, "stars") << body;
  }
}

TEST_F(Results, A401OnTheLeaderboardEndsTheSessionButTheServerAnswersAStaleTokenAsAGuest) {
  Solve(1);
  Settle();
  phone.network.FailNext("kind=duel",
                         Fault::Answer(401, R"({"error":"account_required","message":"Войди в аккаунт."})"));
  Client().LoadLeaderboard("duel");
  Settle();
  EXPECT_FALSE(Client().IsSignedIn());
  EXPECT_EQ(Client().Status(), "Сессия истекла. Войди снова.");

  Login("anna");
  // Unlike the forced 401 above, the server's own answer to a stale token is the guest view: the
  // board loads, without the player's place.
  RevokeToken();
  Client().LoadLeaderboard("stars");
  Settle();
  ASSERT_TRUE(Client().Leaderboard()) << Client().Status();
  EXPECT_EQ(Client().Leaderboard()->entries.at(0).accountId, anna.id);
  EXPECT_FALSE(Client().Leaderboard()->you);
}

}  // namespace
}  // namespace Vusk::Networking
