// The move journal of the solo board: kept in the save for a guest, verified by the server in the cloud.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class RunJournal : public Controller {
 public:
  using Controller::Controller;

  /// Opens the journal of the board just loaded.
  void BeginCloudRun();
  /// Records a "move" or an "undo" in the journal of the path in use.
  void RecordCloudAction(const std::string& type, int chipId);
  void RecordGuestAction(const std::string& type, int chipId);
  void SaveGuestJournal();
  void SubmitCloudRun();
  /// Gives up the board's local quest attempt and its verified run.
  void CancelCloudRun();
  void AbandonLocalDailyQuestAttempt();
  /// Starts the import of the guest's solutions into the account.
  void ImportGuestSolutions();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
