#include "player/saves/run_journal.hpp"

namespace Vusk::UI {

void RunJournal::BeginCloudRun() {
  // TODO
}

void RunJournal::RecordCloudAction(const std::string& /*type*/, int /*chipId*/) {
  // TODO
}

void RunJournal::RecordGuestAction(const std::string& /*type*/, int /*chipId*/) {
  // TODO
}

void RunJournal::SaveGuestJournal() {
  // TODO
}

void RunJournal::SubmitCloudRun() {
  // TODO
}

void RunJournal::CancelCloudRun() {
  // TODO
}

void RunJournal::AbandonLocalDailyQuestAttempt() {
  // TODO
}

void RunJournal::ImportGuestSolutions() {
  // TODO
}

}  // namespace Vusk::UI
