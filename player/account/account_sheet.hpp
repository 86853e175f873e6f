// The account sheet: sign-in and registration for a guest, the account's page once signed in.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class AccountSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenAccount();
  /// Refreshes whatever shows the account client's state, leaving an open form as it is.
  void OnAccountStateChanged();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
