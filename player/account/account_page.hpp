// The signed-in face of the account sheet: the summary, the choice of path, and what can be done with the account.
#pragma once

#include "app/controller.hpp"

namespace Vusk::Networking {
struct AccountIdentity;
}

namespace Vusk::UI {

class AccountPage : public Controller {
 public:
  using Controller::Controller;

  void Build(const Ref<Node>& content, const Networking::AccountIdentity& identity);

 private:
  void BuildSummary(const Ref<Node>& content, const Networking::AccountIdentity& identity);
  void BuildPathChoice(const Ref<Node>& content);
  void BuildSynchronisation(const Ref<Node>& content);
  void BuildDeletionEntry(const Ref<Node>& content);
};

}  // namespace Vusk::UI
