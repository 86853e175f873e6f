// The account sheet: sign-in and registration for a guest, the account's page once signed in.
#pragma once

#include "player/account/account_page.hpp"
#include "player/account/deletion_sheet.hpp"
#include "player/account/sign_in_form.hpp"

namespace Vusk::UI {

class AccountSheet : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "account";

  void OpenAccount();
  void OpenAccountDeletion() { deletion.Open(); }
  /// Refreshes whatever shows the account client's state, leaving an open form as it is.
  void OnAccountStateChanged();

 private:
  friend class QA::Inspector;

  void RefreshForm();

  SignInForm form{app};
  AccountPage page{app};
  DeletionSheet deletion{app};
  Ref<TextLabel> accountStatusText;
};

}  // namespace Vusk::UI
