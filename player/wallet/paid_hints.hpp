// Pays for hints: from the save's wallet locally, through the server in the cloud path.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class PaidHints : public Controller {
 public:
  using Controller::Controller;

  /// Takes one hint from the local wallet; false when there is none to take.
  bool SpendCurrentHint();
  /// Asks the server for a hint on the position shown.
  void RequestAccountHint();
  /// Shows a hint that the server has granted, which then costs nothing more on this position. False when the board has
  /// no such chip. The caller redraws.
  bool MarkAccountHint(int chipId);

 private:
  friend class QA::Inspector;

  /// The server charges per run, so its hints are remembered per run.
  [[nodiscard]] std::string AccountScope() const;
  void OnAccountHint(int run, int chipId, const std::string& error);
};

}  // namespace Vusk::UI
