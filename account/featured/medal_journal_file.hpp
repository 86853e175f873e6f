// Keeps the account's journal of cup medals on disk, so that each is announced once whatever happens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/flow/due_timer.hpp"
#include "account/storage/owned_file.hpp"
#include "core/progress/tournament_medal_journal.hpp"

namespace Vusk::Networking {

struct Cloud;

class MedalJournalFile {
 public:
  explicit MedalJournalFile(Cloud& features);

  /// None while the journal in memory is ahead of the file.
  [[nodiscard]] std::vector<Core::MedalProgress> PendingMedals() const;
  void ObserveTournamentMedals(const std::vector<Core::MedalProgress>& medals);
  /// Changes nothing, and gives false, unless the change reaches the file.
  bool Acknowledge(const std::string& owner, const std::vector<std::string>& ids);

  /// Reads the journal of the account that is signed in.
  void OpenTournamentMedalJournal();
  void ClearTournamentMedalJournal();
  /// Writes the journal if it is ahead of the file.
  void PersistTournamentMedalJournal();
  /// Tries a failed write again when that is due.
  void UpdateTournamentMedalJournal();

 private:
  bool WriteTournamentMedalJournal(const Core::TournamentMedalJournal& value);

  Cloud& cloud;
  OwnedFile file;
  std::optional<Core::TournamentMedalJournal> journal;
  bool durable = false;
  DueTimer retry;
};

}  // namespace Vusk::Networking
