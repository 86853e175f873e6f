// The steps of the account-deletion scenario, and the state that they hand on.
#pragma once

#include <optional>
#include <string>

#include "self-checks/deletion/deletion_report.hpp"
#include "self-checks/harness/game_driver.hpp"

namespace Vusk::QA {

class DeletionSteps : GameDriver {
 public:
  DeletionSteps(Scenario& owner, UI::VuskApp& game, DeletionReport& findings);

  /// An account with verified progress and a second session is deleted through the interface.
  Routine CheckConfirmedDeletion();
  /// Another account's deletion is cut off, committed behind the client's back, and completed through the interface.
  Routine CheckLostReply();

 private:
  Core::GuestReplay GiveGuestAClear();
  void PlantUnrelatedFile();
  Routine ImportSolutions(Core::GuestReplay guestClear);
  Routine SignInOnSecondDevice();
  Routine CheckCancelling();
  Routine CheckWrongPassword();
  void PlantOwnerFiles() const;
  Routine DeleteThroughSheet();
  void CheckFiles();
  Routine CheckServerForgot();

  Routine LoseConnection();
  void CheckPendingDeletionBlocks();
  Routine CheckEmptyRetry();
  Routine CommitUnseen();
  Routine RecoverThroughSheet();

  /// Makes a new account the current one, and notes the guest's save as it then stands.
  Routine RegisterDisposable(std::string name, std::string stage);
  Routine OpenDeletionSheet() const;
  void SubmitPassword(const std::string& password) const;
  Routine AwaitRejection(std::string password, std::string stage) const;
  Routine AwaitDeleted(std::string stage) const;
  /// Whether the stars leaderboard lists the current account; nothing when it cannot be read.
  RoutineOf<std::optional<bool>> OnLeaderboard() const;
  RoutineOf<HttpResponse> PostDeletion(std::string password, std::string bearer) const;
  [[nodiscard]] std::string CommandFile() const;
  [[nodiscard]] bool GuestSaveUnchanged() const;
  [[nodiscard]] bool StillPending() const;

  DeletionReport& report;
  const std::string guestSavePath;
  std::string guestSaveText;
  std::string unrelatedFile;

  // The current disposable account.
  Networking::Credentials credentials;
  std::string accountId;
  std::string token;
  std::string secondDeviceToken;
  /// Of its deletion.
  std::string requestId;
};

}  // namespace Vusk::QA
