// The sheet that invites another account into the waiting room by its login.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class InviteSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenPlayerInvite();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
