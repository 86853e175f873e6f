// The leaderboards.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class RankingsSheet : public Controller {
 public:
  using Controller::Controller;

  /// Shows the board that is held and asks for a fresh one.
  void OpenRankings();
  void BuildRankings();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
