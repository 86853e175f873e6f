// Sends the queue to the server in the background: first the abandoned runs, then the journals.
#pragma once

#include <string>

#include "account/api/response.hpp"
#include "account/runs/run_journal.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

class SessionGuard;

class QueueWorker {
 public:
  /// The pause between two passes over a queue that is not empty.
  static constexpr double RetrySeconds = 5;

  explicit QueueWorker(Cloud& features) : cloud(features) {}

  /// Starts a pass when one is due.
  void Upkeep();

 private:
  enum class Next { GoOn, EndPass };

  Routine ProcessQueue();
  RoutineOf<Next> SendAbandon(const SessionGuard& guard, RunCancellation entry);
  RoutineOf<Next> OpenRun(const SessionGuard& guard, std::string key);
  RoutineOf<Next> SubmitJournal(const SessionGuard& guard, std::string key);

  /// Null when the journal has left the queue or must wait for a video's hint.
  [[nodiscard]] const RunJournal* Sendable(const std::string& key) const;
  Next Fail(const std::string& key, const Response& response, const char* offlineStatus);
  void Reject(const std::string& key, const std::string& message);
  void Accept(const std::string& key, const ReplayResult& reply);

  Cloud& cloud;
};

}  // namespace Vusk::Networking
