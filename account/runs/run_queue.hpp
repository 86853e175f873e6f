// The journals that wait for the server and the runs that it has yet to close, kept in the account's file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "account/runs/run_journal.hpp"
#include "account/storage/owned_file.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

/// No new run begins while this many solutions wait to be verified.
inline constexpr int MaxPending = 64;

struct ReplayQueue {
  std::string owner;
  std::vector<RunJournal> runs;
  std::vector<RunCancellation> abandons;
  VUSK_FIELDS(owner, runs, abandons)
};

/// The queue changes while a routine waits, so routines hold a journal by its key and look it up anew after each wait.
/// A change reaches the file with the next PersistQueue.
class RunQueue {
 public:
  explicit RunQueue(const Host& host);

  void ReadQueue(const std::string& owner);
  void Close() { data = {}; }
  bool PersistQueue();

  [[nodiscard]] const std::vector<RunJournal>& Runs() const { return data.runs; }
  [[nodiscard]] const std::vector<RunCancellation>& Abandons() const { return data.abandons; }
  [[nodiscard]] bool Empty() const { return data.runs.empty() && data.abandons.empty(); }
  [[nodiscard]] int PendingCount() const;
  [[nodiscard]] bool Full() const { return PendingCount() >= MaxPending; }
  /// The keys of the journals as they stand now.
  [[nodiscard]] std::vector<std::string> Keys() const;
  /// Null when the journal has left the queue.
  [[nodiscard]] RunJournal* Find(const std::string& key);

  void Add(RunJournal journal) { data.runs.push_back(std::move(journal)); }
  void Remove(std::string key);
  /// Replaces the journal with an entry that has the server close its run.
  void Abandon(const std::string& key);

  /// Adds such an entry, unless the run has one.
  void QueueCancellation(const RunJournal& journal);
  void DropCancellation(const std::string& key);

 private:
  OwnedFile file;
  ReplayQueue data;
};

}  // namespace Vusk::Networking
