// The race scenario's practice race against the bot.
#pragma once

#include <vector>

#include "self-checks/race/race_driver.hpp"

namespace Vusk::QA {

class PracticeSteps : RaceDriver {
 public:
  explicit PracticeSteps(const RaceDriver& driver) : RaceDriver(driver) {}

  Routine CheckPractice();

 private:
  /// A tap that changes a field's start without solving it.
  struct WrongTap {
    int field = 0;
    int chipId = 0;
  };
  /// The wrong tap and the restart after it.
  static constexpr int WastedMoves = 2;

  Routine Begin();
  /// Returns the field it restarted, which is left unsolved.
  RoutineOf<int> CheckChargedRestart(int hints);
  [[nodiscard]] WrongTap FirstWrongTap() const;
  void CheckNoAssistance(int hints);
  /// Fields `from` up to, not including, `to`.
  Routine SolveFields(int from, int to);
  Routine CheckResult();
  Routine AwaitField(int index) const;
  Routine AwaitBoard(std::string label) const;

  std::vector<Core::Level> fields;
};

}  // namespace Vusk::QA
