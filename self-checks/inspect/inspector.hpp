// Typed access to the private members that the self-checks look at.
#pragma once

namespace Vusk::QA {

/// A class that names Inspector as its friend opens itself to the nested classes too. Each header beside this one
/// specialises Of for one such class, so a check includes only what it looks into, and a wrong name does not compile.
class Inspector {
 public:
  template <class Owner>
  struct Of;
};

/// `Inspect(app.AccountScreen()).PasswordInput()`. Needs the owner's header from this folder.
template <class Owner>
Inspector::Of<Owner> Inspect(Owner& owner) {
  return {owner};
}

}  // namespace Vusk::QA
