// The player's statistics and match history.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class ProfileSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenPlayerProfile();
  void OnPlayerProfileChanged();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
