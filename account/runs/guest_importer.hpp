// Sends a guest's solutions to the server one by one, going on after a restart where it left off.
#pragma once

#include <vector>

#include "account/runs/import_command.hpp"
#include "account/storage/command_file.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

class SessionGuard;

class GuestImporter {
 public:
  explicit GuestImporter(Cloud& features);

  [[nodiscard]] bool Pending() const { return static_cast<bool>(command); }

  /// While an import is pending, resumes that one instead.
  void ImportGuest(const std::vector<Core::GuestReplay>& entries);
  /// Resumes a pending import when that is due.
  void Upkeep();

  void ReadImport();
  void Forget() { command.Forget(); }

 private:
  Routine ProcessGuestImport();
  /// Gives the status with which the import has to stop for now; null when it can go on or its session has ended.
  RoutineOf<const char*> SendFirstEntry(const SessionGuard& guard);
  /// Adds the outcome of the first entry to the totals and moves on to the next, unless that cannot be written.
  bool AdvanceImport(const GuestImportSummary& outcome);
  void Finish();

  Cloud& cloud;
  CommandFile<ImportCommand> command;
};

}  // namespace Vusk::Networking
