// What the self-checks see inside the account sheet.
#pragma once

#include "player/account/account_sheet.hpp"
#include "self-checks/inspect/inspector.hpp"

namespace Vusk::QA {

// Gives the checks the account sheet's own input fields, taken from its form and deletion parts;
// SetRegistering is const yet changes the live sheet, and does no more than write the form's flag.
template <>
struct Inspector::Of<UI::AccountSheet> {
  UI::AccountSheet& sheet;

  void SetRegistering(bool registering) const { sheet.form.accountRegister = registering; }
  [[nodiscard]] Ref<InputField> UsernameInput() const { return sheet.form.accountUsernameInput; }
  [[nodiscard]] Ref<InputField> NameInput() const { return sheet.form.accountNameInput; }
  [[nodiscard]] Ref<InputField> DeletionPasswordInput() const { return sheet.deletion.deletionPasswordInput; }
};

}  // namespace Vusk::QA
