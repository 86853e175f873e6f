// The choice of a ranked game and the confirmation of its stake.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class RankedSheets : public Controller {
 public:
  using Controller::Controller;

  void OpenRankedModes();
  /// Asks for the stake; `join` runs once if the player agrees.
  void ConfirmRankedEntry(const std::string& title, Action join);
  void PrepareRankedRace();
  /// Adds the notice of an unfinished paid entry, if there is one.
  void BuildPendingRankedEntry(const Ref<Node>& parent);

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
