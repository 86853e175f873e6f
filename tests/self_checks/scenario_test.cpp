// scripts/self-check shows that the scenarios pass. These show that they can fail: each meets a server with one fault.
#include <gtest/gtest.h>

#include "account/wire/leaderboard.hpp"
#include "account/wire/room_snapshot.hpp"
#include "base/record.hpp"
#include "base/text.hpp"
#include "tests/self_checks/scenario_run.hpp"

namespace Vusk::Testing {
namespace {

// Pairs one spoilt kind of reply with the complaint it must draw from a scenario. The spoiling
// happens after the real server has answered, so the server's own state stays right and only what
// the client sees is wrong.
struct ServerFault {
  std::string name;
  // The word from which ArgumentsOf builds the launch arguments.
  std::string scenario;
  /// Part of the URL of the requests whose replies are spoilt.
  std::string route;
  void (*spoil)(HttpResponse&);
  // How the scenario's last error must end, after its own prefix.
  std::string failure;
};

// GoogleTest finds this by the type of its argument, and the suite below takes the names of its
// tests from it. Names must therefore be unique and made of letters, digits or underscores.
void PrintTo(const ServerFault& fault, std::ostream* out) {
  *out << fault.name;
}

// For the session fault, a reply that mentions a password keeps its status and any other turns
// into 200, so a refused session looks alive.
const ServerFault Faults[] = {
    {"EmptyLeaderboard", "delete", "/api/leaderboard",
     [](HttpResponse& reply) { reply.body = ToJson(Networking::LeaderboardEnvelope{.kind = "stars"}); },
     "Verified account is missing from leaderboard"},
    {"SessionOutlivesAccount", "delete", "/api/account",
     [](HttpResponse& reply) { reply.status = reply.body.find("password") == std::string::npos ? 200 : reply.status; },
     "Deleted account retained a live session"},
    {"BoardShownWhileWaiting", "cloud", "/api/rooms/",
     [](HttpResponse& reply) {
       // A reply that does not parse as a room goes through unchanged.
       if (auto room = FromJson<Networking::RoomSnapshot>(reply.body)) {
         room->board.emplace().chips.emplace_back();
         reply.body = ToJson(*room);
       }
     },
     "Ranked waiting room disclosed a playable board"},
    {"FasterRacerAlwaysWins", "race", "/api/rooms/",
     [](HttpResponse& reply) { reply.body = ReplaceAll(reply.body, R"("winnerIndex":1)", R"("winnerIndex":0)"); },
     "Faster native with extra move beat exact slower opponent"},
    {"NoSecondSeat", "race", "/join", [](HttpResponse& reply) { reply.status = 503; }, "Race second seat"},
};

class FaultyServer : public testing::TestWithParam<ServerFault> {};

TEST_P(FaultyServer, FailsTheScenario) {
  const ServerFault& fault = GetParam();
  ScenarioRun run;
  // The capture copies the real server before the assignment replaces it; calling run.world.server
  // from inside would call this function again without end.
  run.world.server = [&fault, honest = run.world.server](const HttpRequest& request) {
    HttpResponse reply = honest(request);
    if (request.url.find(fault.route) != std::string::npos) {
      fault.spoil(reply);
    }
    return reply;
  };
  run.Launch(ScenarioRun::ArgumentsOf(fault.scenario));

  EXPECT_EQ(run.ExitCode(), 1);
  // Stops the test here, since back() on an empty list is undefined.
  ASSERT_FALSE(run.phone.log.errors.empty());
  EXPECT_TRUE(run.phone.log.errors.back().ends_with("_FAILED: " + fault.failure)) << run.phone.log.errors.back();
  // Requests to the scenario's origin are counted against all requests, so a single one sent
  // elsewhere fails the test.
  EXPECT_EQ(run.phone.network.Sent(ScenarioRun::Origin).size(), run.phone.network.Sent().size())
      << "even the clients' first requests go to the scenario's server";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FaultyServer, testing::ValuesIn(Faults), testing::PrintToStringParamName());

TEST(RaceScenario, WaitsForASlowProfileRefreshBetweenRankedRaces) {
  ScenarioRun run;
  // The account replies are held up, not refused, so the scenario has to wait for them and still
  // pass.
  run.phone.network.FailAlways("/api/account", Fault::Delay(2));
  run.Launch(ScenarioRun::ArgumentsOf("race"));
  EXPECT_EQ(run.ExitCode(), 0) << run.Output("native-race-failed.txt");
  // No entry of the report may be false, whatever its name.
  EXPECT_EQ(run.Output("native-race-report.json").find("false"), std::string::npos);
}

TEST(RaceScenario, RunsOnlyThePracticeWhenLocal) {
  ScenarioRun run;
  // With the server stopped, a pass shows that the practice does without it.
  run.server.Stop();
  std::vector<std::string> arguments = ScenarioRun::ArgumentsOf("race");
  arguments.emplace_back("--vusk-race-local-only");
  run.Launch(arguments);
  EXPECT_EQ(run.ExitCode(), 0) << run.Output("native-race-failed.txt");
  // The report has to say that the casual race was not started, so the pass cannot be mistaken for
  // a full one.
  EXPECT_NE(run.Output("native-race-report.json").find(R"("casualStarted": false)"), std::string::npos);
}

TEST(CloudScenario, RefusesTheFolderOfAnEarlierRunAndWithdrawsItsPass) {
  ScenarioRun run;
  run.Launch(ScenarioRun::ArgumentsOf("cloud"));
  // Without a first pass there would be nothing to withdraw, so the rest would prove nothing.
  ASSERT_EQ(run.ExitCode(), 0) << run.Output("cloud-smoke-failed.txt");
  EXPECT_NE(run.Output("cloud-smoke-passed.json").find(R"("questRewardsAnimated": false)"), std::string::npos);

  // The same phone and arguments again, so the output folder still holds the files of the first
  // run.
  run.Launch(ScenarioRun::ArgumentsOf("cloud"));
  EXPECT_EQ(run.ExitCode(), 1);
  EXPECT_EQ(run.Output("cloud-smoke-failed.txt"), "Guest transfer QA requires a new output directory");
  // Output gives "" for a file that is gone, so the first run's pass cannot be taken for a result
  // of the second.
  EXPECT_EQ(run.Output("cloud-smoke-passed.json"), "");
}

}  // namespace
}  // namespace Vusk::Testing
