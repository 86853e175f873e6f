// The scenario that takes a guest through the interface suites.
#pragma once

#include "self-checks/harness/scenario.hpp"

namespace Vusk::QA {

class InterfaceSmoke final : public Scenario {
 public:
  /// Adds the scenario to the host when the launch arguments select it and pass its guard.
  static void Enable(Host& host);

  explicit InterfaceSmoke(Host& home);

 private:
  Routine Run() override;
};

}  // namespace Vusk::QA
