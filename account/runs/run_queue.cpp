/*
 * Keeps one account's journals and cancellations in memory and saves them together through
 * OwnedFile. ReadQueue fills the data for an owner, the other methods edit it in memory, and
 * PersistQueue writes the whole of it. Journals are found by the request id chosen at their start,
 * since the server's id may still be empty.
 */
#include "account/runs/run_queue.hpp"

#include <algorithm>

#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind QueueFile{.extension = ".replays.json",
                                  .readWarning = "VUSK replay queue could not be read.",
                                  .saveWarning = "VUSK replay queue could not be saved.",
                                  .backup = Backup::KeepCopy};

}  // namespace

RunQueue::RunQueue(const Host& host) : file(host, QueueFile) {}

void RunQueue::ReadQueue(const std::string& owner) {
  // When nothing can be read, the empty queue still carries the owner, so PersistQueue is able to
  // write it.
  data = file.Read<ReplayQueue>(owner, [](const ReplayQueue&) { return true; }).value_or(ReplayQueue{owner});
  std::erase_if(data.abandons,
                [&](const RunCancellation& entry) { return entry.owner != owner || entry.requestId.empty(); });
  std::erase_if(data.runs, [&](const RunJournal& journal) {
    return journal.owner != owner || journal.Key().empty() || Count(journal.actions) > MaxActions;
  });
}

bool RunQueue::PersistQueue() {
  // After Close the owner is empty, so nothing is written and the result is false.
  return !data.owner.empty() && file.Write(data);
}

int RunQueue::PendingCount() const {
  return static_cast<int>(std::ranges::count_if(data.runs, &RunJournal::finished));
}

std::vector<std::string> RunQueue::Keys() const {
  std::vector<std::string> keys;
  std::ranges::transform(data.runs, std::back_inserter(keys), &RunJournal::Key);
  return keys;
}

RunJournal* RunQueue::Find(const std::string& key) {
  return FindIf(data.runs, [&](const RunJournal& journal) { return journal.Key() == key; });
}

// Takes a copy of the key, because a reference could point into the very journal that is being
// erased.
void RunQueue::Remove(std::string key) {
  std::erase_if(data.runs, [&](const RunJournal& journal) { return journal.Key() == key; });
}

void RunQueue::Abandon(const std::string& key) {
  if (const RunJournal* journal = Find(key)) {
    // The cancellation copies what it needs from the journal, so it has to come before Remove
    // destroys it.
    QueueCancellation(*journal);
    Remove(key);
  }
}

void RunQueue::QueueCancellation(const RunJournal& journal) {
  if (FindBy(data.abandons, &RunCancellation::requestId, journal.Key()) == nullptr) {
    data.abandons.push_back({journal.owner, journal.id, journal.Key(), journal.actions});
  }
}

void RunQueue::DropCancellation(const std::string& key) {
  std::erase_if(data.abandons, [&](const RunCancellation& entry) { return entry.requestId == key; });
}

}  // namespace Vusk::Networking
