// The move journal of the solo board: kept in the save for a guest, verified by the server in the cloud.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/controller.hpp"
#include "core/progress/guest_replay.hpp"

namespace Vusk::Networking {
struct GuestImportSummary;
}

namespace Vusk::UI {

class RunJournal : public Controller {
 public:
  using Controller::Controller;

  /// Opens the journal of the board just loaded.
  void BeginCloudRun();
  /// Records a "move" or an "undo" in the journal of the path in use.
  void RecordCloudAction(const std::string& type, int chipId);
  void RecordGuestAction(const std::string& type, int chipId);
  /// Keeps the journal of a won board as its level's replay. Call it before the win is recorded.
  void SaveGuestJournal();
  void SubmitCloudRun();
  /// Whether the server will be asked to verify the board's solution: on the cloud path, while its run is open.
  [[nodiscard]] bool CloudRunOpen() const;
  /// What the victory sheet says of a solution on the cloud path that the server will not verify; empty otherwise.
  [[nodiscard]] std::string UnverifiedNotice() const;
  /// Gives up the board's local quest attempt and its verified run.
  void CancelCloudRun();
  void AbandonLocalDailyQuestAttempt();
  /// Starts the import of the guest's solutions into the account.
  void ImportGuestSolutions();
  void OnGuestImportComplete(const Networking::GuestImportSummary& summary);

 private:
  friend class QA::Inspector;

  void BeginGuestJournal();
  /// Whether the board is a campaign or expedition level played alone on the local path.
  [[nodiscard]] bool IsLocalLevel() const;

  /// Whether the board was loaded on the local path. A sign-in or sign-out gives the board up when the account has
  /// already changed, so the path is the one the board was played on, not the one in force.
  bool localBoard = true;
  /// The board's verified run was given up because its journal grew too long.
  bool cloudRunTooLong = false;

  /// Absent while no guest journal is open. It stops one action past the limit, which marks it as too long.
  std::optional<std::vector<Core::GuestAction>> guestActions;
};

}  // namespace Vusk::UI
