/*
 * Plays whole storm runs through the HTTP API on a clock the tests move by hand, and checks state,
 * score, time and ranking after each step. A run alternates between a fork, where a path is
 * chosen, and the two or three rooms of that path, until the route is finished, time or lives run
 * out, or the player abandons it. The fixture's helpers read the run back from the server before
 * acting, so they also work after a restart. They act for whichever player is held in the fixture.
 */
#include "account/wire/storm.hpp"

#include <set>

#include "account/wire/deletion.hpp"
#include "account/wire/featured_request.hpp"
#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"
#include "server/storm/sector.hpp"
#include "tests/server/server_test.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;

class Storm : public ServerTest {
 protected:
  // Empty when the player has no run today, which holds before the first start and again once the
  // day has changed.
  std::optional<StormRun> Current() { return Read<StormEnvelope>(server.Get("/api/storm/current", player.token)).run; }
  StormRun Run() { return Current().value(); }

  // The request is passed on with its own revision, unlike in Do, so a test can send a stale one
  // or repeat one exactly.
  Server::Reply Start(FeaturedRequest request = {.rulesVersion = 2}) { return Post("start", std::move(request)); }
  Server::Reply Try(FeaturedRequest request) { return Post(Run().id + "/action", std::move(request)); }
  /// On the present revision, which it must raise by one.
  StormRun Do(FeaturedRequest request) {
    request.revision = Run().revision;
    StormRun run = Read<StormEnvelope>(Try(request)).run.value();
    EXPECT_EQ(run.revision, request.revision + 1);
    return run;
  }
  StormRun Choose(const std::string& path) { return Do({.type = "choose", .path = path}); }
  void Tap(const std::vector<int>& chips) {
    for (const int chipId : chips) {
      Do({.type = "move", .chipId = chipId});
    }
  }
  // Worked out from the present board, not from the room's opening one, because the level sent to
  // the player has its solution blanked. It needs a room in play, as both values are absent
  // otherwise.
  std::vector<int> Solution() { return WinningTaps(Run().currentLevel.value(), Run().board.value()); }

  /// Spends the allowance and leaves the board as it was, at 2 s and one undo for each move.
  void Dither(int moves) {
    for (int i = 0; i < moves; ++i) {
      // The first tap of a solution is sure to move something, and it cannot solve the room while
      // the solution is longer than one tap.
      Tap({Solution().front()});
      Do({.type = "undo"});
    }
  }
  void ClearRooms(int rooms) {
    for (int i = 0; i < rooms; ++i) {
      Tap(Solution());
      // A solved room stays in transition for 0.8 s. Without this step the next Solution would be
      // asked for before the next room has opened.
      clock.Advance(0.8);
    }
  }
  void Walk(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      Choose(path);
      ClearRooms(path == "hard" ? 2 : 3);
    }
  }
  StormLeaderboard Table(int rulesVersion = 2) {
    return Read<StormLeaderboard>(
        server.Get("/api/storm/leaderboard?rulesVersion=" + std::to_string(rulesVersion), player.token));
  }

  TestPlayer player = anna;

 private:
  Server::Reply Post(const std::string& path, FeaturedRequest request) {
    // The id is filled in on a copy, so sending the same request twice without an id makes two
    // separate commands. Tests of repetition must set the id themselves.
    if (request.requestId.empty()) {
      request.requestId = server.NewId();
    }
    return server.Post("/api/storm/" + path, request, player.token);
  }
};

TEST(StormSectors, KeepThePromisesOfTheFork) {
  for (int i = 0; i < 12; ++i) {
    for (const auto& [choice, rooms] : Server::Storm::GenerateSector(std::to_string(i), i % 4).paths) {
      const bool hard = choice.id == "hard";
      EXPECT_EQ(Count(rooms), hard ? 2 : 3);
      for (const Core::Level& room : rooms) {
        EXPECT_FALSE(Core::HidesAGoal(room)) << room.id;
        // The two ranges meet at 6: a safe room has a par of 4 to 6, a hard one of 6 to 8.
        EXPECT_GE(room.par, hard ? 6 : 4);
        EXPECT_LE(room.par, hard ? 8 : 6);
      }
      for (const std::string& mechanic : choice.mechanics) {
        EXPECT_TRUE(IsOneOf(mechanic, {"ice", "walls", "chains", "pull", "marks"})) << mechanic;
      }
    }
  }
}

TEST_F(Storm, ACleanRunReachesTheLastBeaconAndPaysNothing) {
  EXPECT_FALSE(Current());
  EXPECT_EQ(Read<StormEnvelope>(Start()).run.value().choices.size(), 2U);
  // Time also runs at a fork: 240 s less 10.5 s leaves the 229'500 ms expected below. The
  // transitions that follow cost nothing, so the same figure still stands at the end.
  clock.Advance(10.5);
  const StormRun room = Choose("safe");
  EXPECT_EQ(room.pressureLimit, room.currentLevel->par + 6);
  EXPECT_TRUE(room.currentLevel->solution.empty());
  Tap(Solution());
  clock.Advance(0.799);
  EXPECT_EQ(Run().status, "transition");
  EXPECT_EQ(Run().remainingMs, 229'500);
  clock.Advance(0.001);
  EXPECT_NE(Run().currentLevel.value().id, room.currentLevel->id);
  server.Restart();
  ClearRooms(2);
  EXPECT_EQ(std::tuple(Run().status, Run().forkIndex, Run().routeScore), std::tuple("fork", 1, 1000));
  Walk({"hard", "safe", "hard"});

  // A finished run is frozen, so a wait longer than the whole time limit must neither fail it nor
  // lower its time bonus.
  clock.Advance(600);
  const StormRun run = Run();
  EXPECT_EQ(std::tuple(run.status, run.completed, run.lives), std::tuple("finished", 10, 3));
  EXPECT_EQ(run.deadlineAt, 0);
  EXPECT_EQ(run.remainingMs, 229'500);
  // The safe, hard, safe and hard sectors give 1000 + 1500 + 1000 + 1500 = 5000. Each of the 10
  // clean rooms adds 100 and each full second left adds 5, the half second being dropped: 5000 +
  // 1000 + 1145 = 7145.
  EXPECT_EQ(run.score, 5000 + 10 * 100 + 229 * 5);
  EXPECT_TRUE(run.isPersonalBest);
  EXPECT_EQ(server.Coins().issued, 0);
}

TEST_F(Storm, AGustComesAtTheLimitUnlessThatMoveSolvesTheRoom) {
  Start();
  Choose("hard");
  // An undo gives back the move but not the pressure it used. Two wasted moves still leave enough
  // for the solution, whose last tap may land on the limit because it solves the room.
  Dither(2);
  ClearRooms(1);
  EXPECT_EQ(std::tuple(Run().gusts, Run().cleanRooms, Run().score), std::tuple(0, 0, 750 - 2 * 25));

  // One more wasted move than before brings the gust on the tap before the last. That tap does not
  // solve the room, so the gust takes a life and 10 s and sets the pressure back to 0.
  Dither(3);
  std::vector<int> taps = Solution();
  const int last = taps.back();
  taps.pop_back();
  Tap(taps);
  const StormRun run = Run();
  EXPECT_EQ(std::tuple(run.gusts, run.lives, run.pressureUsed, run.moves), std::tuple(1, 2, 0, Count(taps)));
  EXPECT_EQ(std::pair(run.lastGust.value().sequence, run.lastGust->at), std::pair(1, clock.UtcMillis()));
  EXPECT_EQ(run.remainingMs, 240'000 - 5 * 2000 - 10'000);
  // The tap held back still solves the room, which it could not do had the gust changed the board.
  // Two hard rooms give 1500, less 125 for five undos and 200 for the gust: 1175.
  EXPECT_EQ(Do({.type = "move", .chipId = last}).score, 1500 - 5 * 25 - 200) << "the gust kept the board";
}

TEST_F(Storm, AResetRenewsTheRoomAtTheCostOfALife) {
  Start();
  Walk({"safe"});
  const StormRun fresh = Choose("safe");
  Tap(WastedTaps(*fresh.currentLevel, *fresh.board, 2));
  const StormRun run = Do({.type = "reset"});
  EXPECT_EQ(run.board, fresh.board);
  EXPECT_EQ(std::tuple(run.lives, run.moves, run.pressureUsed, run.cleanRoom), std::tuple(2, 0, 0, false));
  EXPECT_EQ(run.deadlineAt, fresh.deadlineAt - 10'000);
  Do({.type = "reset"});
  const StormRun end = Do({.type = "reset"});
  // The safe sector earned 1000 + 3 * 100 = 1300, and each of the three resets takes off 100, half
  // the price of a gust. The third one spends the last life and ends the run.
  EXPECT_EQ(std::tuple(end.status, end.finishReason, end.deadlineAt, end.score),
            std::tuple("failed", "lives", 0, 1300 - 300));
}

TEST_F(Storm, TimeRunsOutAtAForkWithTheServerDownOrByAPenalty) {
  Start();
  server.Stop();
  // The whole limit passes while the server is down, so the deadline must be kept across the
  // restart and judged by the clock, not by a running timer.
  clock.Advance(240);
  server.Restart();
  EXPECT_EQ(std::tuple(Run().finishReason, Run().remainingMs, Run().deadlineAt), std::tuple("time", 0, 0));
  EXPECT_EQ(ErrorOf(Try({.type = "choose", .path = "safe"})), "run_ended");

  Start();
  Choose("safe");
  clock.Advance(238);
  // The 2 s charged for the undo use up exactly what is left after 238 s, and that alone ends the
  // run. The score stays at 0 and does not go negative.
  Dither(1);
  EXPECT_EQ(std::tuple(Run().finishReason, Run().score), std::tuple("time", 0));
}

TEST_F(Storm, ARepeatedCommandAppliesOnceAndABadOneNever) {
  EXPECT_EQ(ErrorOf(Start({.rulesVersion = 1})), "rules_unsupported");
  const FeaturedRequest start{.requestId = server.NewId(), .rulesVersion = 2};
  Start(start);
  EXPECT_EQ(Read<StormEnvelope>(Start(start)).run.value().id, Run().id);
  EXPECT_EQ(ErrorOf(Start()), "run_active");
  EXPECT_EQ(ErrorOf(Try({.type = "move"})), "command_untimely");
  EXPECT_EQ(ErrorOf(Try({.type = "choose", .path = "sideways"})), "path_unknown");

  const std::string room = ToJson(Choose("safe"));
  // The choice raised the revision from 0 to 1, so a command carrying 0 is stale even when its
  // chip could move. The others are up to date, so each is refused for its own reason.
  const std::pair<FeaturedRequest, const char*> cases[] = {
      {{.type = "move", .revision = 0, .chipId = Solution().front()}, "revision_stale"},
      {{.type = "move", .revision = 1, .chipId = -1}, "move_idle"},
      {{.type = "undo", .revision = 1}, "nothing_to_undo"},
      {{.type = "choose", .path = "hard", .revision = 1}, "command_untimely"},
      {{.type = "fly", .revision = 1}, "request_invalid"},
  };
  for (const auto& [request, error] : cases) {
    EXPECT_EQ(ErrorOf(Try(request)), error);
  }
  const FeaturedRequest abandon{.requestId = server.NewId(), .type = "abandon"};
  EXPECT_EQ(ErrorOf(server.Post("/api/storm/" + Run().id + "/action", abandon, server.Register("boris").token)),
            "run_unknown");
  // Comparing the whole run as JSON shows that no refused command changed anything, the revision
  // included.
  EXPECT_EQ(ToJson(Run()), room);

  const FeaturedRequest move{.requestId = server.NewId(), .type = "move", .revision = 1, .chipId = Solution().front()};
  Try(move);
  server.Restart();
  // One move, not two: the answer to a request id outlives a restart.
  EXPECT_EQ(Read<StormEnvelope>(Try(move)).run.value().moves, 1);
  Try(abandon);
  EXPECT_EQ(Read<StormEnvelope>(Try(abandon)).run.value().finishReason, "abandoned");
}

TEST_F(Storm, TheDayHasOneRouteAndOneTableWithFinishersFirst) {
  Start();
  const Core::Level todays = Choose("hard").currentLevel.value();
  ClearRooms(2);
  Walk({"hard", "hard"});
  Choose("hard");
  ClearRooms(1);
  // Seven hard rooms, all clean, give 5250 + 700 = 5950. An abandoned run keeps its score but gets
  // no bonus for the time left.
  const StormRun best = Do({.type = "abandon"});
  Start();
  const StormRun worse = Do({.type = "abandon"});
  EXPECT_FALSE(worse.isPersonalBest);
  EXPECT_EQ(worse.dailyBest.value().runId, best.id);

  player = server.Register("boris");
  Start();
  EXPECT_EQ(Choose("hard").currentLevel, todays);
  ClearRooms(2);
  // Leaves 1 s of the 240, worth 5 points. Boris then ends on 4500 + 1100 + 5 = 5605, less than
  // Anna's 5950, and still ranks first because he finished.
  clock.Advance(239);
  Walk({"safe", "safe", "safe"});
  const StormLeaderboard table = Table();
  ASSERT_EQ(table.rows.size(), 2U);
  EXPECT_EQ(std::tuple(table.rows[0].name, table.rows[0].status, table.rows[0].score),
            std::tuple("boris", "finished", 4500 + 1100 + 5));
  EXPECT_EQ(std::tuple(table.rows[1].name, table.rows[1].rank, table.rows[1].score), std::tuple("Анна", 2, 5250 + 700));
  EXPECT_EQ(table.self.value().rank, 1);
  EXPECT_TRUE(Table(1).rows.empty());

  EXPECT_EQ(
      ErrorOf(server.Post("/api/account/delete", DeletionBody{server.NewId(), ServerRig::Password, true}, anna.token)),
      "");
  EXPECT_EQ(Table().rows.size(), 1U);

  // A new day hides yesterday's run, empties the table and changes the route.
  clock.Advance(SecondsPerDay);
  EXPECT_FALSE(Current());
  EXPECT_TRUE(Table().rows.empty());
  Start();
  EXPECT_NE(Choose("hard").currentLevel, todays);
}

// Runs that end inside the route often score alike: the one that took less time ranks higher, in the table, in the
// player's own row and among the player's own runs.
TEST_F(Storm, EqualScoresRankTheFasterRunFirst) {
  const TestPlayer boris = server.Register("boris");
  const TestPlayer vera = server.Register("vera");
  const struct {
    const TestPlayer& who;
    double seconds;
    bool personalBest;
  } runs[] = {{anna, 30, true}, {boris, 40, true}, {vera, 20, true}, {boris, 10, true}, {vera, 25, false}};
  std::set<std::int64_t> scores;
  for (const auto& [who, seconds, personalBest] : runs) {
    player = who;
    Start();
    Choose("safe");
    clock.Advance(seconds);
    ClearRooms(1);
    const StormRun run = Do({.type = "abandon"});
    scores.insert(run.score);
    EXPECT_EQ(run.isPersonalBest, personalBest) << who.username << " in " << seconds << " s";
  }
  // The ranks prove the tie-break only if all five scores are equal, so the test stops here when
  // they differ.
  ASSERT_EQ(scores.size(), 1U);

  const struct {
    const TestPlayer& who;
    int rank;
  } ranks[] = {{boris, 1}, {vera, 2}, {anna, 3}};
  for (const auto& [who, rank] : ranks) {
    player = who;
    const StormLeaderboard table = Table();
    ASSERT_EQ(table.rows.size(), 3U);
    EXPECT_EQ(table.rows[rank - 1].accountId, who.id);
    EXPECT_EQ(table.rows[rank - 1].rank, rank);
    EXPECT_EQ(table.self.value().rank, rank) << who.username;
  }
}

}  // namespace
}  // namespace Vusk::Testing
