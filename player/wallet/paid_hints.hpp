// Pays for hints: from the save's wallet locally, through the server in the cloud path.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class PaidHints : public Controller {
 public:
  using Controller::Controller;

  /// Takes one hint from the local wallet; false when there is none to take.
  bool SpendCurrentHint();
  /// Asks the server for a hint on the position shown.
  void RequestAccountHint();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
