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
  Routine Begin();
  Routine CheckChargedRestart();
  void CheckNoAssistance(int hints);
  Routine SolveFields();
  Routine CheckResult();
  Routine AwaitBoard(std::string label) const;

  std::vector<Core::Level> fields;
  /// The wrong tap, where the first field allows one, and the restart.
  int wastedMoves = 0;
};

}  // namespace Vusk::QA
