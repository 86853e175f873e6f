// The clock and the two tracks above the board of a race, online or against the bot.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class RaceHud : public Controller {
 public:
  using Controller::Controller;

  void BuildRaceHud(const Ref<Node>& parent);
  /// Forgets the views of the screen that is being replaced.
  void ClearRaceHud();
  /// Refreshes the game screen's texts and buttons in a race.
  void RenderRaceCounters();
  void RenderRaceHud();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
