// The sheet that deletes the account on its password, and the one that confirms that it is gone.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class DeletionSheet : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "delete-account";

  /// A guest gets the account sheet instead.
  void Open();
  /// Does nothing while another sheet, or none, is open.
  void UpdateAccountDeletionForm();

 private:
  friend class QA::Inspector;

  void BuildWarnings(const Ref<Node>& content);
  void BuildButtons(const Ref<Node>& content);
  /// Shows or hides all that belongs to repeating a request whose outcome is unknown.
  void OfferRetry(bool pending);
  void Submit();
  void OnAnswer(bool deleted, const std::string& message);
  void KeepAccount();
  void ShowAccountDeleted(const std::string& message);

  Ref<InputField> deletionPasswordInput;
  Ref<TextLabel> deletionStatusText;
  Ref<Button> deletionSubmitButton;
  Ref<Button> deletionCancelButton;
  Ref<Node> retryNote;
  Ref<Node> backButton;
};

}  // namespace Vusk::UI
