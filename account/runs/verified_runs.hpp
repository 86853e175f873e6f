// The journal of the level that is being played, from its first move to its place in the queue.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/api/response.hpp"
#include "account/runs/run_journal.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

class SessionGuard;

/// What came of asking the server to open a journal's run.
struct RunOpening {
  enum class Result {
    Opened,
    /// The session ended or the journal left the queue meanwhile.
    Gone,
    /// The server's board is not the one that was played.
    OtherBoard,
    /// The response is a failure or holds no ticket.
    Failed,
  };

  Result result = Result::Gone;
  Response response;
};

class VerifiedRuns {
 public:
  static constexpr const char* AttemptChanged = "Попытка сменилась.";

  explicit VerifiedRuns(Cloud& features) : cloud(features) {}

  [[nodiscard]] RunJournal* Active() const;
  /// The key of the active journal; "" when there is none.
  [[nodiscard]] std::string ActiveKey() const { return Active() != nullptr ? activeKey : ""; }
  [[nodiscard]] bool IsActive(const std::string& key) const { return Active() != nullptr && key == activeKey; }

  void BeginRun(const Core::Level& level, const std::string& date, const std::string& week);
  void Record(std::string_view type, int chipId);
  void SubmitRun();
  void CancelRun();

  /// Reads the account's queue, and abandons what an earlier launch left unfinished.
  void Restore();

  /// Has the server open the run of a journal that is in the queue. The caller persists the queue.
  RoutineOf<RunOpening> Open(const SessionGuard& guard, std::string key);
  /// Opens the run of the active journal so that a hint can be had in it. Gives the obstacle, if there is one.
  RoutineOf<std::optional<std::string>> OpenActive(const SessionGuard& guard, std::string key);

 private:
  [[nodiscard]] RunJournal* Unfinished() const;
  [[nodiscard]] RunJournal NewJournal(const Core::Level& level, const std::string& date, const std::string& week) const;
  /// How many actions the journal will hold once the hint that is on its way has arrived.
  [[nodiscard]] int CommittedLength(const RunJournal& journal) const;
  void AbandonIfUnfinished(const std::string& key);

  Cloud& cloud;
  std::string activeKey;
};

}  // namespace Vusk::Networking
