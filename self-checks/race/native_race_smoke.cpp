/*
 * Runs the race scenario from a fresh guest profile: practice first, then, unless the launch is
 * local only, a room race and a ranked one. The steps share one driver, which hands them this
 * scenario, the app and the report. A wait that fails throws and ends the run before the report is
 * written.
 */
#include "self-checks/race/native_race_smoke.hpp"

#include "self-checks/harness/native_capture.hpp"
#include "self-checks/race/practice_steps.hpp"
#include "self-checks/race/ranked_steps.hpp"
#include "self-checks/race/room_race_steps.hpp"

namespace Vusk::QA {
namespace {

constexpr const char* ReportFile = "native-race-report.json";

ScenarioKind Kind() {
  return {.name = "Native isolated race QA",
          .folderArgument = "--vusk-race-smoke=",
          .originArgument = "--vusk-race-origin=",
          .guardText = "Race QA requires explicit isolated save and smoke flags.",
          .failureFile = "native-race-failed.txt",
          .passFiles = {ReportFile},
          .failPrefix = "VUSK_NATIVE_RACE_FAILED: "};
}

}  // namespace

void NativeRaceSmoke::Enable(Host& host) {
  // Launches for the HUD alone are turned away even when the other arguments would admit them.
  if (!host.Arguments().Has("--vusk-race-hud-only") && Admit(host, Kind())) {
    host.Add<NativeRaceSmoke>();
  }
}

NativeRaceSmoke::NativeRaceSmoke(Host& home) : Scenario(home, Kind()) {}

Routine NativeRaceSmoke::Await(Condition condition, double seconds, std::string label, Details details) {
  // The details are asked for only after the wait has failed, so they describe the state at that
  // moment.
  if (!co_await Reach(std::move(condition), seconds)) {
    throw CheckFailed(details ? label + " · " + details() : label);
  }
}

Routine NativeRaceSmoke::Capture(std::string name) {
  co_await Seconds(0.2);
  NativeCapture::Capture(host, PathOf(name));
}

Routine NativeRaceSmoke::Run() {
  co_await Seconds(0.5);
  UI::VuskApp* app = FindApp();
  Check(app && !app->HasAccount(), "Race QA must start on a fresh guest profile");

  RaceReport report;
  const RaceDriver driver(*this, *app, report);
  co_await PracticeSteps(driver).CheckPractice();
  const bool localOnly = host.Arguments().Has("--vusk-race-local-only");
  if (!localOnly) {
    co_await RoomRaceSteps(driver, {.chargeReset = true}).CheckRoomRace();
    co_await RankedSteps(driver).CheckRanked();
  }

  // The report is written before the check, so a run with a runtime error still leaves one, with
  // passed set to false.
  report.passed = !RuntimeError();
  report.checkedAt = Timestamp();
  WriteReport(ReportFile, report);
  Check(report.passed, "Runtime error during race smoke");
  Pass(std::string("VUSK_NATIVE_RACE_PASSED: twelve exact-depth fields, charged restart, no undo/hints, early-finisher "
                   "waits, isolated bot") +
       (localOnly ? "" : "; authoritative casual race and both leave"));
}

}  // namespace Vusk::QA
