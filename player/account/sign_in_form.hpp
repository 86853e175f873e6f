// The guest's face of the account sheet: one form for signing in and for registering.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class SignInForm : public Controller {
 public:
  using Controller::Controller;

  /// Call it before the sheet is rebuilt. The login and the name survive that; the password never does.
  void RememberTyped();
  void Build(const Ref<Node>& content);
  [[nodiscard]] bool IsShown() const { return static_cast<bool>(accountUsernameInput); }
  /// Locks the form while the account client is busy.
  void FollowClient();

 private:
  friend class QA::Inspector;

  void BuildTabs(const Ref<Node>& content);
  void BuildFields(const Ref<Node>& content);
  void BuildImportChoice(const Ref<Node>& content);
  void BuildNotes(const Ref<Node>& content);
  void Submit();

  bool accountRegister = false;
  std::string typedUsername;
  std::string typedName;
  Ref<InputField> accountUsernameInput;
  /// In registration only.
  Ref<InputField> accountNameInput;
  Ref<InputField> accountPasswordInput;
  Ref<Button> accountSubmitButton;
};

}  // namespace Vusk::UI
