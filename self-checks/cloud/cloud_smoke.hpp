// The scenario that proves cloud progress between the game and its server, with one disposable account.
#pragma once

#include "self-checks/harness/scenario.hpp"

namespace Vusk::QA {

class CloudSmoke final : public Scenario {
 public:
  /// Adds the scenario to the host when the launch arguments select it and pass its guard.
  static void Enable(Host& host);

  explicit CloudSmoke(Host& home);

 private:
  Routine Run() override;
};

}  // namespace Vusk::QA
