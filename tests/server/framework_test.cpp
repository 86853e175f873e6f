/*
 * Checks the rules that hold across routes: authorisation, refusal of malformed bodies, time that
 * does not run backwards, rollback after a failure, and coins that are moved but not made.
 * Requests go through the server rig, while Transact reaches the services directly to plant data
 * or to read what no reply shows. RowsWritten, compared before and after, is the evidence that
 * nothing was stored. The last two tests open a database of their own in a temporary folder and
 * need no server.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "account/wire/api_error.hpp"
#include "account/wire/leaderboard.hpp"
#include "account/wire/room_requests.hpp"
#include "server/services.hpp"
#include "tests/server/server_test.hpp"

namespace Vusk::Testing {
namespace {

using Server::Asset;
using Server::Purse;
using Server::Services;
using Server::Status;

class Framework : public ServerTest {
 protected:
  // Reads the time as a client sees it, through an account request, so each call also makes the
  // server consult its clock.
  std::int64_t ServerNow() { return AccountOf(anna).economy->daily.serverNow; }
  std::int64_t RowsWritten() {
    std::int64_t rows = 0;
    // SQLite's total_changes() counts the rows inserted, updated or deleted since the connection
    // was opened. Two readings can be compared only if no restart falls between them.
    server.Transact(
        [&](Services& services) { rows = *services.database.Value<std::int64_t>("SELECT total_changes()"); });
    return rows;
  }

  // These lists drive the tests of authorisation and of bad bodies, so a new private route is
  // covered only once it is added here. Each read must answer Ok to a signed-in player with no
  // further setup.
  static constexpr std::array Reads = {"/api/account",       "/api/quests",  "/api/ads/status",
                                       "/api/notifications", "/api/profile", "/api/profile/history?mode=all"};
  static constexpr std::array Commands = {"/api/account/delete",    "/api/account/appearance", "/api/runs",
                                          "/api/runs/1/submit",     "/api/runs/1/hint",        "/api/runs/abandon",
                                          "/api/progress/import",   "/api/economy/claim",      "/api/quests/claim",
                                          "/api/ads/attempt",       "/api/ads/complete",       "/api/ads/cancel",
                                          "/api/notifications/read"};
};

TEST_F(Framework, AsksForAnAccountOnEveryPrivateRoute) {
  for (const char* token : {"", "not-a-token"}) {
    for (const char* target : Reads) {
      EXPECT_EQ(server.Get(target, token).status, Status::Unauthorized) << target;
    }
    for (const char* target : Commands) {
      // The token is checked before the body: an empty object is no valid deletion request, yet
      // the answer is 401 and not 400.
      EXPECT_EQ(server.Post(target, "{}", token).status, Status::Unauthorized) << target;
    }
  }
  EXPECT_EQ(server.Get("/api/nothing").status, Status::NotFound);
  // The path exists but takes only POST, which is told apart from a path that does not exist.
  EXPECT_EQ(server.Get("/api/runs").status, Status::MethodNotAllowed);
}

TEST_F(Framework, AnswersAStaleTokenAsAGuestWhereNoAccountIsNeeded) {
  const std::string stale = anna.token;
  // Gives anna a place on the leaderboard before she logs out, so the board has an entry that
  // could wrongly be marked as the caller's own.
  server.ClearCampaign(anna, 1);
  server.Post("/api/auth/logout", "{}", stale);

  const auto board = Read<Networking::LeaderboardEnvelope>(server.Get("/api/leaderboard?kind=stars", stale));
  EXPECT_EQ(board.entries.at(0).accountId, anna.id);
  EXPECT_FALSE(board.you);
  const auto room = Read<Networking::RoomEnvelope>(server.Post("/api/rooms", R"({"mode":"duel","name":"Аня"})", stale));
  // The room is made, but its first player is a guest with no account id, although the token once
  // belonged to anna.
  EXPECT_EQ(room.room.value().players.at(0).accountId, "");
  EXPECT_EQ(server.Get("/api/online", stale).status, Status::Ok);

  // A ranked room needs an account, so here the stale token is refused and not treated as a
  // guest's.
  EXPECT_EQ(ErrorOf(server.Post("/api/rooms", R"({"mode":"duel","ranked":true})", stale)), "account_required");
  EXPECT_EQ(server.Get("/api/account", stale).status, Status::Unauthorized);
}

TEST_F(Framework, RefusesBadBodiesAndWritesNothingForThemOrForReads) {
  // In turn: no body, the wrong top-level type, a cut-off object, bytes that are not UTF-8, fields
  // of the wrong types, deep nesting that could exhaust the stack of a recursive parser, and a
  // body 8 bytes over the limit, as its wrapping adds 6 characters before the filling and 2 after.
  const std::string bodies[] = {"",
                                "[]",
                                R"({"requestId":)",
                                "{\"requestId\":\"\xff\xfe\"}",
                                R"({"requestId":7,"actions":{},"ids":"x","attemptId":[],"color":1})",
                                std::string(60000, '['),
                                R"({"a":")" + std::string(Server::GameServer::MaxBodyBytes, 'x') + "\"}"};
  const std::int64_t before = RowsWritten();
  for (const char* target : Commands) {
    for (const std::string& body : bodies) {
      const Server::Reply reply = server.Post(target, body, anna.token);
      EXPECT_TRUE(reply.status == Status::BadRequest || reply.status == Status::TooLarge)
          << target << body.substr(0, 40);
      // Each refusal must still parse as an ApiError with a message to show.
      EXPECT_NE(FromJson<Networking::ApiError>(reply.body).value().message, "");
    }
  }
  for (const char* target : Reads) {
    // Time moves before each read, so a read that stored something whenever the clock had moved
    // would show in RowsWritten.
    clock.Advance(0.1);
    EXPECT_EQ(server.Get(target, anna.token).status, Status::Ok);
  }
  EXPECT_EQ(RowsWritten(), before);
}

TEST_F(Framework, RefusesANullForAKnownKeyAsAValueOfTheWrongType) {
  const struct {
    const char *target, *body;
    // Chooses between anna's token and none, since login and registration are called without a
    // session.
    bool signedIn;
  } cases[] = {{"/api/auth/login", R"({"username":"anna","password":null})", false},
               {"/api/auth/login", R"({"username":null,"password":"lantern7"})", false},
               {"/api/auth/register", R"({"username":"boris","password":"lantern7","name":null})", false},
               {"/api/account/appearance", R"({"color":null})", true},
               {"/api/cups/open", R"({"requestId":null})", true},
               {"/api/runs", R"({"requestId":"0123456789abcdef0123456789abcdef","kind":null})", true}};
  const std::int64_t before = RowsWritten();
  for (int attempt = 0; attempt < 6; ++attempt) {  // More than the wrong passwords that lock a login.
    for (const auto& [target, body, signedIn] : cases) {
      const Server::Reply reply = server.Post(target, body, signedIn ? anna.token : "");
      EXPECT_EQ(reply.status, Status::BadRequest) << target << " " << body;
      EXPECT_EQ(ErrorOf(reply), "request_invalid") << target << " " << body;
    }
  }
  EXPECT_EQ(RowsWritten(), before);
  // The right password still works because the null bodies were not counted as guesses against
  // anna. The doubled braces are fmt's escape for single ones.
  EXPECT_EQ(ErrorOf(server.Post("/api/auth/login",
                                fmt::format(R"({{"username":"anna","password":"{}"}})", ServerRig::Password))),
            "");
}

TEST_F(Framework, KeepsTimeFlowingForwardWhenTheClockIsSetBack) {
  clock.Advance(10);
  const std::int64_t start = ServerNow();
  // The clock falls back a day and then runs for two seconds. Those seconds are added to the
  // latest time already given, so the answer is start + 2000 and not nearly a day earlier.
  clock.SetUtcMillis(start - MillisPerDay);
  clock.Advance(2);
  EXPECT_EQ(ServerNow(), start + 2000);
  // The clock is still a day behind, so after the restart the time can only come from what was
  // stored.
  server.Restart();
  EXPECT_EQ(ServerNow(), start + 2000);

  // What a second process finds while the first runs is what a restart would find after a crash.
  clock.Advance(0.5);
  const std::int64_t latest = ServerNow();
  Server::Database database(server.DatabasePath());
  // A time ahead of the last one given is acceptable here; one behind it would let time run
  // backwards.
  EXPECT_GE(Server::ServerTime(database, clock).Now(), latest);

  // Once the clock has overtaken the server's own time, the server follows it again.
  clock.SetUtcMillis(start + MillisPerHour);
  EXPECT_EQ(ServerNow(), start + MillisPerHour);
}

TEST_F(Framework, UndoesAFailedRequestWholeAndAnswers500) {
  const auto run = OpenCampaign(1);
  // Plants a quest record that cannot be read, so that the submission fails partway through its
  // work.
  server.Transact([&](Services& services) {
    services.database.Run("INSERT INTO account_records VALUES (?, 'quests', 'damaged')", anna.id);
  });
  EXPECT_EQ(Submit(run, SolutionOf(Level(1))).status, Status::ServerError);
  // Empties the error log while counting it; the failed request must have logged exactly one
  // error.
  EXPECT_EQ(std::exchange(server.log.errors, {}).size(), 1U);
  // A first clear would have paid coins and recorded a best result. Neither may remain when a
  // later step of the same request fails.
  EXPECT_EQ(Wallet().coins, 0);
  EXPECT_TRUE(Verified().best.empty());
}

TEST_F(Framework, MovesCoinsThroughEscrowWithoutMakingAny) {
  server.Grant("anna", 30);
  // Each transfer runs in a transaction of its own, so one that throws leaves the earlier ones
  // standing.
  const auto transfer = [&](const Purse& from, const Purse& to, int coins) {
    server.Transact([&](Services& services) { services.ledger.Transfer(from, to, Asset::Coins, coins, "test"); });
  };
  const Purse player = Purse::Player(anna.id);
  const Purse stakes = Purse::Escrow("room");
  // Leaves 10 coins with the player and 20 in escrow. A second 20 then exceeds the player's 10, 21
  // exceeds the escrow's 20, and a negative amount would move coins the other way. The totals
  // still add up: 10 + 20 = 30 issued.
  transfer(player, stakes, 20);
  EXPECT_ANY_THROW(transfer(player, stakes, 20));
  EXPECT_ANY_THROW(transfer(stakes, player, 21));
  EXPECT_ANY_THROW(transfer(player, stakes, -5));
  const Server::LedgerTotals coins = server.Coins();
  EXPECT_EQ(std::tuple(coins.issued, coins.withPlayers, coins.inEscrow), std::tuple(30, 10, 20));
}

TEST_F(Framework, UndoesANestedTransactionAlone) {
  server.Transact([&](Services& services) {
    for (const int coins : {1, 10, 100}) {
      Server::Transaction nested(services.database);
      services.ledger.Reward(anna.id, coins, 0, "test");
      // The transaction for 10 goes out of scope without a commit and is rolled back, while the
      // outer one carries on. That leaves 1 + 100 = 101.
      if (coins != 10) {
        nested.Commit();
      }
    }
  });
  EXPECT_EQ(Wallet().coins, 101);
}

TEST(Migrations, RunEachStepOnceAndRefuseANewerFile) {
  const TemporaryFolder folder;
  // Nothing here creates the folder "new", so opening the database has to.
  Server::Database database(folder.File("new/vusk.db"));
  database.Migrate("notes", {"CREATE TABLE notes (n INTEGER)"});
  // The first pass runs only the added second step, and the second pass runs nothing. A repeated
  // step would fail on the existing table or store a second 7.
  for (int start = 0; start < 2; ++start) {
    database.Migrate("notes", {"CREATE TABLE notes (n INTEGER)", "INSERT INTO notes VALUES (7)"});
  }
  EXPECT_EQ(database.Values<int>("SELECT n FROM notes"), std::vector{7});
  // The file has had two steps and this list knows one, so the file must come from a newer program
  // and is refused.
  EXPECT_THROW(database.Migrate("notes", {"CREATE TABLE notes (n INTEGER)"}), std::runtime_error);
}

TEST(Storage, CopiesTheLogIntoTheFileWhileTheWriterGoesOn) {
  const TemporaryFolder folder;
  const std::string path = folder.File("vusk.db");
  Server::Database database(path);
  database.Run("CREATE TABLE notes (text TEXT)");
  const auto initialSize = std::filesystem::file_size(path);
  {
    Server::Transaction transaction(database);
    // A thousand notes of a thousand characters make at least 1,000,000 bytes, which is the growth
    // that the main file must show once the log is copied into it.
    for (int note = 0; note < 1000; ++note) {
      database.Run("INSERT INTO notes VALUES (?)", std::string(1000, 'n'));
    }
    transaction.Commit();
  }
  // The writer itself would leave all of it in the log for a long while yet. The thread copies it within a second or
  // two; the deadline only ends the wait on a machine whose disk is busy with other work.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::filesystem::file_size(path) < initialSize + 1'000'000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The loop also ends at the deadline, so the size is checked once more.
  EXPECT_GE(std::filesystem::file_size(path), initialSize + 1'000'000);
  EXPECT_EQ(database.Value<int>("SELECT count(*) FROM notes"), 1000);
}

}  // namespace
}  // namespace Vusk::Testing
