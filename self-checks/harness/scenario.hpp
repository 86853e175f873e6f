// What all self-check scenarios share: the start-up guard, waits with a deadline, captures, reports and the verdict.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"
#include "platform/host/host.hpp"
#include "platform/host/waits.hpp"
#include "self-checks/harness/check_failed.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA {

/// What selects a scenario, and the words and files of its verdict.
struct ScenarioKind {
  std::string name;
  /// The argument whose value is the output folder. It selects the scenario.
  std::string folderArgument;
  /// The argument whose value is the game server's origin; "" for a scenario that needs no server.
  std::string originArgument;
  std::string guardText;
  std::string failureFile;
  /// Every file by which a run says that it, or a stage of it, has passed.
  std::vector<std::string> passFiles;
  std::string failPrefix;
};

/// Runs its steps once, from its first frame on, and ends the program with a verdict. A step fails the scenario by
/// throwing: CheckFailed for a broken rule, or anything else.
class Scenario : public Component {
 public:
  using Condition = std::function<bool()>;
  using Details = std::function<std::string()>;
  /// What a guard requires besides isolation, given the output folder.
  using Requirement = std::function<bool(const std::string&)>;

  void OnStart() override;

  /// Waits until the condition holds. Fails when the time runs out first, or once any error has been logged.
  virtual Routine Await(Condition condition, double seconds, std::string stage, Details details = {});
  /// Lets the screen settle, and writes it into the output folder.
  virtual Routine Capture(std::string name);
  /// Runs checks whose own waits ignore the log, and stops them with the failure as soon as an error is logged.
  Routine Supervise(Routine checks, std::string runtimeFailure);

  /// The failure verdict. The program quits after this frame; the caller goes on until it next waits or throws.
  void Fail(const std::string& message);

  [[nodiscard]] std::string PathOf(std::string_view file) const { return JoinPath(destination, file); }
  template <Record Report>
  void WriteReport(std::string_view file, const Report& report) const {
    WriteDurably(host.files, PathOf(file), ToJson(report, JsonStyle::Indented));
  }

  /// The full path of the output folder.
  const std::string destination;
  /// The game server, with no trailing "/".
  const std::string origin;

 protected:
  /// Creates the output folder, clears it of an earlier verdict, and makes `origin` the game's server.
  Scenario(Host& home, ScenarioKind scenarioKind);

  /// Whether the arguments select the scenario and pass its guard. If they fail it, says so and quits.
  static bool Admit(Host& host, const ScenarioKind& kind, const Requirement& requirement = {});

  virtual Routine Run() = 0;

  /// Null when the game did not start.
  [[nodiscard]] UI::VuskApp* FindApp() const;
  /// Whether any error has been logged since the scenario was made.
  [[nodiscard]] bool RuntimeError() const { return runtimeError; }
  /// The same wait as Await's; true when the condition holds and no error has been logged.
  RoutineOf<bool> Reach(Condition condition, double seconds);
  /// The present UTC time as reports give it, with seven fractional digits.
  [[nodiscard]] std::string Timestamp() const;
  /// Logs the line and quits with success.
  void Pass(const std::string& line);

 private:
  Routine RunToVerdict();

  const ScenarioKind kind;
  bool failed = false;
  bool runtimeError = false;
  Subscription logHook;
};

/// Ends a scenario whose failure has been declared already, leaving that verdict as it is.
class ScenarioEnded : public std::exception {};

}  // namespace Vusk::QA
