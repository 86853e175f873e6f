// The sheet of a search for an opponent.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class MatchmakingSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenQuickRace();
  void ShowMatchmakingSearch(const std::string& duelType, bool ranked);
  void OnMatchmakingStatus(const std::string& message, bool searching);
  /// Cancels the search when the sheet that is about to close is this one.
  void CloseMatchmakingIfSearching();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
