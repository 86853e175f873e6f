/*
 * Tests the harness that runs the self-check scenarios. The guard tests launch a simulated phone
 * with arguments that are slightly off and expect either a refusal that leaves no trace or the
 * ordinary game. The verdict test runs small scripted scenarios and checks what they leave behind:
 * the exit code, the result files and the log. A script passes by coming to its end and fails by a
 * timeout, a logged error or an exception.
 */
#include <gtest/gtest.h>

#include "base/scope_exit.hpp"
#include "self-checks/harness/native_capture.hpp"
#include "self-checks/harness/scenario.hpp"
#include "tests/self_checks/scenario_run.hpp"

namespace Vusk::Testing {
namespace {

using Arguments = std::vector<std::string>;

/// The scenario's full arguments, less the one that begins with the prefix, and then the extra ones.
Arguments Changed(const std::string& scenario, const std::string& without, const Arguments& extra = {}) {
  Arguments arguments = ScenarioRun::ArgumentsOf(scenario);
  // Every word starts with an empty prefix, so without the first check an empty one would erase
  // all the arguments instead of none.
  std::erase_if(arguments, [&](const std::string& word) { return !without.empty() && word.starts_with(without); });
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

TEST(Guard, RefusesWhatCouldHarmARealSaveOrServerAndTouchesNothing) {
  const std::string deletion =
      "Account deletion QA requires loopback, smoke isolation, a new output directory and its own guest save.";
  const std::string cloud = "Cloud QA requires smoke isolation and an explicit temporary guest save.";
  const std::string race = "Race QA requires explicit isolated save and smoke flags.";
  // Most cases differ from a valid launch in one argument. In the address with an @ the loopback
  // number is only user information and the host comes after it, so looking at how the address
  // begins is not enough. The save has to lie directly in the output folder: a folder below it or
  // a step up with ".." is refused, and so is a second save argument beside the valid one.
  const struct {
    Arguments arguments;
    std::string error;
  } cases[] = {
      {Changed("delete", "--vusk-delete-origin="), deletion},
      {Changed("delete", "--vusk-delete-origin=", {"--vusk-delete-origin=https://api.vusk.example"}), deletion},
      {Changed("delete", "--vusk-delete-origin=", {"--vusk-delete-origin=http://127.0.0.1@vusk.example"}), deletion},
      {Changed("delete", "--vusk-delete-origin=", {"--vusk-delete-origin=ftp://127.0.0.1"}), deletion},
      {Changed("delete", "--vusk-save=", {"--vusk-save=/out/below/save.json"}), deletion},
      {Changed("delete", "--vusk-save=", {"--vusk-save=/out/../save.json"}), deletion},
      {Changed("delete", "", {"--vusk-save=/data/vusk-save-v3.json"}), deletion},
      {Changed("cloud", "--vusk-smoke="), cloud},
      {Changed("cloud", "--vusk-save=", {"--vusk-save="}), cloud},
      {Changed("race", "--vusk-save="), race},
  };
  // One phone serves all the cases, and Launch closes the previous game first.
  ScenarioRun run;
  for (const auto& [arguments, error] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    run.Launch(arguments);
    EXPECT_EQ(run.ExitCode(1), 1);
    // Taking the errors out empties the log, so the next case sees only its own.
    EXPECT_EQ(std::exchange(run.phone.log.errors, {}), Arguments{error});
    EXPECT_EQ(run.phone.GetHost().Find<UI::VuskApp>(), nullptr);
    // A refusal writes no failure file either; the exit code and the log are its only signs.
    EXPECT_TRUE(run.phone.files.List("/out", "").empty());
  }

  // The arguments are in order this time, but the folder holds files of an earlier run. That is
  // refused too, and the earlier result keeps its content.
  run.phone.files.CreateFolder("/out");
  run.phone.files.Write("/out/delete-smoke-fixture.json", "{}");
  run.phone.files.Write("/out/delete-smoke-passed.json", "earlier");
  run.Launch(ScenarioRun::ArgumentsOf("delete"));
  EXPECT_EQ(run.ExitCode(1), 1);
  EXPECT_EQ(run.Output("delete-smoke-passed.json"), "earlier");
}

TEST(Guard, LetsTheGameRunAsUsualWhenNoScenarioApplies) {
  // The scenario's own switch is missing, or another flag rules it out, or the build is not for
  // development, where even complete arguments have no effect.
  const struct {
    Arguments arguments;
    bool development;
  } cases[] = {{Changed("cloud", "--vusk-cloud-smoke="), true},
               {Changed("race", "", {"--vusk-race-hud-only"}), true},
               {ScenarioRun::ArgumentsOf("delete"), false}};
  ScenarioRun run;
  for (const auto& [arguments, development] : cases) {
    run.phone.build.development = development;
    run.Launch(arguments);
    // No exit code after a second means that the game is still running.
    EXPECT_EQ(run.ExitCode(1), std::nullopt);
    EXPECT_EQ(run.phone.GetHost().Find<QA::Scenario>(), nullptr);
    EXPECT_EQ(run.phone.log.errors, Arguments());
  }
  // The phone is still as the last case left it, not a development build, and there a capture
  // asked for directly throws.
  EXPECT_THROW(QA::NativeCapture::Capture(run.phone.GetHost(), "/out/screen.png"), QA::CheckFailed);
}

/// A scenario of the given steps, which passes when they end.
class Scripted final : public QA::Scenario {
 public:
  using Steps = Routine (*)(Scenario&);

  Scripted(Host& home, Steps scripted)
      : Scenario(home,
                 {.folderArgument = "--out=", .failureFile = "failed", .passFiles = {"passed"}, .failPrefix = "NO: "}),
        steps(scripted) {}

 private:
  // Pass is reached only if the steps end normally. An exception from them leaves through the
  // co_await and skips it.
  Routine Run() override {
    co_await steps(*this);
    Pass("YES");
  }

  Steps steps;
};

Routine LogAndIdle(Host& host) {
  // Logs when the routine's frame is destroyed, whether or not the routine came to its end.
  const ScopeExit restore([&] { host.log.Warning("restored"); });
  co_await NextFrame();
  host.log.Error("broken");
  // Far longer than the test waits, so "restored" can appear only if the supervisor tears the
  // routine down after the error.
  co_await Seconds(1000);
}

TEST(Verdict, ReplacesAnEarlierOneAndNamesWhatWentWrong) {
  using QA::Scenario;
  // The first wait is met after one second of its two, and a warning does no harm. A logged error
  // fails a wait even if its condition already holds. Under Supervise, a logged error is reported
  // by the supervisor's message, but a wait that fails inside keeps its own, "Inner: timeout".
  const struct {
    Scripted::Steps steps;
    std::string failure;
    Arguments warnings;
  } cases[] = {
      {[](Scenario& s) {
         s.host.log.Warning("harmless");
         return s.Await([&s] { return s.host.Time() > 1; }, 2, "Wait");
       },
       "",
       {"harmless"}},
      {[](Scenario& s) { return s.Await([] { return false; }, 2, "Wait", [] { return "why"; }); },
       "Wait: timeout: why"},
      {[](Scenario& s) {
         s.host.log.Error("broken");
         return s.Await([] { return true; }, 2, "Wait");
       },
       "Wait: runtime error"},
      {[](Scenario&) -> Routine { throw std::out_of_range("no such seat"); }, "no such seat"},
      {[](Scenario& s) { return s.Supervise(LogAndIdle(s.host), "Nested error"); }, "Nested error", {"restored"}},
      {[](Scenario& s) { return s.Supervise(s.Await([] { return false; }, 1, "Inner"), "Nested error"); },
       "Inner: timeout"},
  };
  for (const auto& [steps, failure, warnings] : cases) {
    SCOPED_TRACE(failure);
    ScenarioRun run;
    run.phone.files.CreateFolder("/out");
    // Both results exist beforehand, to show that neither outlives a new run.
    run.phone.files.Write("/out/passed", "earlier");
    run.phone.files.Write("/out/failed", "earlier");
    run.phone.arguments = {"--out=/out"};
    run.phone.Start([&](Host& host) { host.Add<Scripted>(steps); });

    // Five seconds are enough for the longest wait, which is two.
    EXPECT_EQ(run.ExitCode(5), failure.empty() ? 0 : 1);
    EXPECT_EQ(run.Output("failed"), failure);
    // This holds for a passing case as well: the earlier text is gone and nothing else is put
    // there.
    EXPECT_EQ(run.Output("passed"), "");
    // Counted instead of comparing the whole log, because some scripts log an error of their own
    // too.
    EXPECT_EQ(std::ranges::count(run.phone.log.errors, "NO: " + failure), failure.empty() ? 0 : 1);
    EXPECT_EQ(run.phone.log.warnings, warnings);
  }
}

}  // namespace
}  // namespace Vusk::Testing
