// The scenario that proves account deletion end to end, with disposable accounts on a loopback server.
#pragma once

#include "self-checks/harness/scenario.hpp"

namespace Vusk::QA {

class AccountDeletionSmoke final : public Scenario {
 public:
  /// Adds the scenario to the host when the launch arguments select it and pass its guard.
  static void Enable(Host& host);

  explicit AccountDeletionSmoke(Host& home);

 private:
  Routine Run() override;
};

}  // namespace Vusk::QA
