/*
 * Keeps the journal in memory together with durable, which tells whether the file holds the same
 * content. Opening loads the signed-in owner's journal or starts a new one. Observed medals change
 * memory first and the file second, and the periodic update repeats a write that failed.
 * Acknowledging works the other way round, file first. Whenever durable is true the journal has a
 * value, so the code dereferences it after testing durable alone.
 */
#include "account/featured/medal_journal_file.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

using Core::TournamentMedalJournal;

constexpr OwnedFileKind JournalFile{.extension = ".tournament-medals.json",
                                    .saveWarning = "VUSK medal announcement journal could not be saved.",
                                    .backup = Backup::KeepCopy,
                                    .usedInIsolation = true,
                                    .maxBytes = 2097152};
constexpr double RetrySeconds = 5;

bool ValidJournal(const TournamentMedalJournal& journal) {
  return TournamentMedalJournal::Valid(journal, journal.owner);
}

}  // namespace

MedalJournalFile::MedalJournalFile(Cloud& features)
    : cloud(features), file(features.host, JournalFile), retry(features.host) {}

std::vector<Core::MedalProgress> MedalJournalFile::PendingMedals() const {
  return durable ? journal->pending : std::vector<Core::MedalProgress>();
}

void MedalJournalFile::ObserveTournamentMedals(const std::vector<Core::MedalProgress>& medals) {
  if (journal && !cloud.deletion.Pending() && journal->Observe(medals)) {
    // Must drop before the call below, which skips the write while durable is set.
    durable = false;
    PersistTournamentMedalJournal();
  }
}

bool MedalJournalFile::Acknowledge(const std::string& owner, const std::vector<std::string>& ids) {
  if (!durable || journal->owner != owner) {
    return false;
  }
  // Works on a copy, so that a failed write leaves the medals pending in memory.
  TournamentMedalJournal next = *journal;
  std::erase_if(next.pending, [&](const Core::MedalProgress& medal) { return Contains(ids, medal.id); });
  if (!WriteTournamentMedalJournal(next)) {
    return false;
  }
  journal = std::move(next);
  return true;
}

void MedalJournalFile::OpenTournamentMedalJournal() {
  const std::string owner = cloud.session.Id();
  const auto stored = file.Read<TournamentMedalJournal>(owner, ValidJournal);
  journal = stored.value_or(TournamentMedalJournal{.owner = owner});
  // With nothing stored, the new journal is not durable, and it stays unwritten until its
  // initialized flag is set.
  durable = stored.has_value();
  retry.Wake();
}

void MedalJournalFile::ClearTournamentMedalJournal() {
  // Last attempt to write; the reset drops the journal even if this fails.
  PersistTournamentMedalJournal();
  journal.reset();
  durable = false;
}

void MedalJournalFile::PersistTournamentMedalJournal() {
  if (journal && journal->initialized && !durable) {
    durable = WriteTournamentMedalJournal(*journal);
    retry.Postpone(RetrySeconds);
  }
}

void MedalJournalFile::UpdateTournamentMedalJournal() {
  if (retry.Due()) {
    PersistTournamentMedalJournal();
  }
}

bool MedalJournalFile::WriteTournamentMedalJournal(const TournamentMedalJournal& value) {
  return ValidJournal(value) && file.Write(value);
}

}  // namespace Vusk::Networking
