/*
 * Runs a check scenario as a host component. Admit decides from the launch arguments whether one
 * may be made, the constructor readies the output folder, and OnStart launches RunToVerdict, which
 * turns what Run throws into a failure verdict. A log subscription sets runtimeError, which Reach
 * and Supervise poll, so a logged error cuts their waits short. A derived Run has to call Pass
 * itself, since merely returning gives no verdict.
 */
#include "self-checks/harness/scenario.hpp"

#include <cstdlib>
#include <exception>

#include "app/vusk_app.hpp"
#include "base/date.hpp"
#include "base/scope_exit.hpp"
#include "base/text.hpp"
#include "platform/scene/scene.hpp"
#include "self-checks/harness/isolation.hpp"
#include "self-checks/harness/native_capture.hpp"

namespace Vusk::QA {
namespace {

constexpr double SettleSeconds = 0.3;

std::string OriginOf(const Host& host, const ScenarioKind& kind) {
  std::string origin = host.build.serverOrigin;
  if (!kind.originArgument.empty()) {
    origin = host.Arguments().First(kind.originArgument).value_or(origin);
  }
  // "ab//" has its last other character at index 1, so everything from index 2 goes and "ab" is
  // left. With nothing but slashes, or no text, npos + 1 wraps to 0 and the result is empty.
  origin.erase(origin.find_last_not_of('/') + 1);
  return origin;
}

// Stores the exception instead of letting it leave the started routine, so that Supervise can
// rethrow it in its own. The pointer leads to a local of Supervise, which therefore has to outlive
// this routine.
Routine KeepFailure(Routine checks, std::exception_ptr* failure) {
  try {
    co_await checks;
  } catch (...) {
    *failure = std::current_exception();
  }
}

}  // namespace

bool Scenario::Admit(Host& host, const ScenarioKind& kind, const Requirement& requirement) {
  const std::optional<std::string> folder = host.Arguments().First(kind.folderArgument);
  if (!folder) {
    return false;
  }
  // A scenario that was not selected is turned down silently above; one that was selected but may
  // not run ends the program with a failure. An empty requirement counts as met.
  if (!RunsIsolated(host) || (requirement && !requirement(FullPath(*folder)))) {
    host.log.Error(kind.guardText);
    host.Quit(EXIT_FAILURE);
    return false;
  }
  return true;
}

// Members initialise in the order of their declaration: destination and origin read scenarioKind
// before kind moves from it, and logHook follows runtimeError, which its callback writes.
Scenario::Scenario(Host& home, ScenarioKind scenarioKind)
    : Component(home),
      destination(FullPath(home.Arguments().First(scenarioKind.folderArgument).value_or(""))),
      origin(OriginOf(home, scenarioKind)),
      kind(std::move(scenarioKind)),
      logHook(home.log.Written.Subscribe([this](Severity severity, std::string_view) {
        runtimeError = runtimeError || severity == Severity::Error;
      })) {
  host.build.serverOrigin = origin;
  host.GetScene().Root()->AddChild(kind.name);
  host.files.CreateFolder(destination);
  host.files.Remove(PathOf(kind.failureFile));
  for (const std::string& file : kind.passFiles) {
    host.files.Remove(PathOf(file));
  }
}

void Scenario::OnStart() {
  Start(RunToVerdict());
}

Routine Scenario::RunToVerdict() {
  try {
    co_await NextFrame();  // By then the application and its clients have started.
    co_await Run();
  } catch (const ScenarioEnded&) {
    co_return;
  } catch (const std::exception& error) {
    Fail(error.what());
  } catch (...) {
    Fail("Exception of an unknown type");
  }
}

RoutineOf<bool> Scenario::Reach(Condition condition, double seconds) {
  co_await Until([&] { return runtimeError || condition(); }, seconds);
  // Fail may have been called before or during the wait. Throwing ScenarioEnded unwinds Run, and
  // RunToVerdict then returns without declaring a second failure.
  if (failed) {
    throw ScenarioEnded();
  }
  // The condition is asked afresh after the wait, so it must bear repeated calls.
  co_return !runtimeError && condition();
}

Routine Scenario::Await(Condition condition, double seconds, std::string stage, Details details) {
  if (!co_await Reach(std::move(condition), seconds)) {
    // A stage "Lobby" whose details give "2 players" fails with "Lobby: timeout: 2 players".
    throw CheckFailed(stage + (runtimeError ? ": runtime error" : ": timeout") + (details ? ": " + details() : ""));
  }
}

Routine Scenario::Capture(std::string name) {
  co_await Seconds(SettleSeconds);
  NativeCapture::Capture(host, PathOf(name));
  co_await NextFrame();
}

Routine Scenario::Supervise(Routine checks, std::string runtimeFailure) {
  std::exception_ptr failure;
  const RoutineHandle running = Start(KeepFailure(std::move(checks), &failure));
  // Stops the checks on every way out, and before failure is destroyed, because KeepFailure still
  // holds its address.
  const ScopeExit stop([&] { running.Stop(); });
  co_await Until([&] { return runtimeError || !running.Running(); });
  // The checks' own exception goes first, so it is the one reported when an error was logged as
  // well.
  if (failure) {
    std::rethrow_exception(failure);
  }
  Check(!runtimeError, runtimeFailure);
}

void Scenario::Fail(const std::string& message) {
  failed = true;
  host.Quit(EXIT_FAILURE);
  // The file comes last: a full disk may be the very thing that failed the run.
  host.log.Error(kind.failPrefix + message);
  WriteDurably(host.files, PathOf(kind.failureFile), message);
}

void Scenario::Pass(const std::string& line) {
  host.log.Info(line);
  host.Quit(EXIT_SUCCESS);
}

UI::VuskApp* Scenario::FindApp() const {
  return host.Find<UI::VuskApp>();
}

std::string Scenario::Timestamp() const {
  // Pads milliseconds to seven digits: "12.345Z" becomes "12.3450000Z".
  return ReplaceAll(IsoTimestamp(host.clock.UtcMillis()), "Z", "0000Z");
}

}  // namespace Vusk::QA
