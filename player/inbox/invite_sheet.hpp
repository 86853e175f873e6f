// The sheet that invites another account into the waiting room by its login.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class InviteSheet : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "invite-player";

  void OpenPlayerInvite();

 private:
  friend class QA::Inspector;

  void Send();
  void ShowOutcome(bool sent, const std::string& message);
  void EnableForm(bool enabled);

  /// The account and the room for which the sheet was opened.
  std::string inviter;
  std::string roomCode;
  /// Sending to the same login again keeps the id, so that the server can tell a retry.
  std::string lastLogin;
  std::string requestId;
  Ref<InputField> loginInput;
  Ref<TextLabel> statusText;
  Ref<Button> sendButton;
};

}  // namespace Vusk::UI
