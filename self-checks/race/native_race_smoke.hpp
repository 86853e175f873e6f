// The scenario of the races: against the bot, then casual and ranked on the server, where it plays the other seat too.
#pragma once

#include "self-checks/harness/scenario.hpp"

namespace Vusk::QA {

class NativeRaceSmoke final : public Scenario {
 public:
  /// Adds the scenario to the host when the launch arguments select it and pass its guard.
  static void Enable(Host& host);

  explicit NativeRaceSmoke(Host& home);

  /// Fails with the label and its details, and does not say why the wait ended.
  Routine Await(Condition condition, double seconds, std::string label, Details details) override;
  /// Quicker than the usual one: the race's clock runs meanwhile.
  Routine Capture(std::string name) override;

 private:
  Routine Run() override;
};

}  // namespace Vusk::QA
