// The cup's state, its commands and the frame of its screen.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class CupScreen : public Controller {
 public:
  using Controller::Controller;

  void OpenLighthouseCup();
  void BuildCupScreen();
  void RenderCupView();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
