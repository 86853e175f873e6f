// Searches that the game gave up and the server has not yet confirmed as cancelled. They outlive a restart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/flow/busy_flag.hpp"
#include "account/flow/due_timer.hpp"
#include "rooms/client/queue/queue_rules.hpp"
#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

/// The stored form of the one unconfirmed cancellation of an account session.
struct QueueCleanup {
  /// The first ticket that was given up, and the one to cancel now.
  std::string originalTicket;
  std::string ticket;
  std::string owner;
  /// The digest of the session's token, which is never stored here.
  std::string sessionFingerprint;
  std::string duelType;
  bool ranked = false;
  bool originalAcknowledged = false;
  VUSK_FIELDS(originalTicket, ticket, owner, sessionFingerprint, duelType, ranked, originalAcknowledged)
};

struct QueueCleanupLedger {
  std::vector<QueueCleanup> items;
  VUSK_FIELDS(items)
};

class CancellationLedger : RoomFeature {
 public:
  static constexpr const char* QueueCleanupKey = "vusk-native-queue-cancellation-v1";

  using RoomFeature::RoomFeature;

  /// No new search starts while this holds.
  [[nodiscard]] bool Pending() const { return !queueCleanups.empty(); }
  /// Whether the reply holds a ticket that is neither the live search's nor that of the room being played.
  [[nodiscard]] bool CanCleanupQueueRecovery(const Searcher& searcher, const MatchEnvelope& reply) const;

  void CancelQueueRequest(const Searcher& searcher, const QueueKind& kind, const std::string& ticket);
  /// Keeps only the entry of the sealed account session, since no other can be sent.
  void RestoreQueueCleanups();
  void UpdateQueueCleanups();
  /// Tries again at once, also what has stopped trying by itself.
  void RetryQueueCleanups();

 private:
  struct Entry : QueueCleanup {
    Entry(QueueCleanup stored, std::string token, const Host& home)
        : QueueCleanup(std::move(stored)), bearer(std::move(token)), nextAttempt(home) {}

    [[nodiscard]] Searcher Session() const { return {owner, bearer}; }
    [[nodiscard]] QueueKind Kind() const { return KindOf(duelType, ranked); }

    std::string bearer;
    BusyFlag busy;
    int failures = 0;
    DueTimer nextAttempt;
  };
  using EntryPtr = std::shared_ptr<Entry>;

  enum class Outcome { Acknowledged, Revoked, Failed };

  Routine ProcessQueueCleanup(EntryPtr entry);
  /// Asks what the session still has in the queue, and cancels that as well.
  Routine ConfirmIdle(EntryPtr entry);
  Routine CancelLeftover(EntryPtr entry, MatchEnvelope reply);
  /// False when the entry has been failed or finished instead.
  RoutineOf<bool> Cancel(EntryPtr entry, std::string ticket);
  RoutineOf<Outcome> SendCleanupCancellation(EntryPtr entry, std::string ticket);

  void FinishQueueCleanup(const EntryPtr& entry, const std::string& message);
  void FailQueueCleanup(Entry& entry);
  void SaveQueueCleanups();
  void ShowStatus(const std::string& message) const;

  std::vector<EntryPtr> queueCleanups;
};

}  // namespace Vusk::Networking
