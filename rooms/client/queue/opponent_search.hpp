// The search in the server's common queue, from the request to join it to the matched room.
#pragma once

#include <optional>
#include <string>

#include "account/flow/busy_flag.hpp"
#include "account/flow/due_timer.hpp"
#include "rooms/client/queue/queue_rules.hpp"
#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

/// A search lives only while its sheet is open. Whenever the game gives one up, its ticket goes to the ledger.
class OpponentSearch : RoomFeature {
 public:
  using RoomFeature::RoomFeature;

  /// A ranked race first asks the player for its stake.
  void BeginMatchmaking(const QueueKind& kind);
  void CancelMatchmaking();
  void PollWhenDue();

  [[nodiscard]] bool IsMatchmaking() const { return live.has_value(); }
  [[nodiscard]] bool RequestInFlight() const { return static_cast<bool>(queueBusy); }
  /// Whether the ticket is, or may turn out to be, that of the live search.
  [[nodiscard]] bool MayOwn(const Searcher& searcher, const std::string& ticket) const;

 private:
  struct Search {
    Searcher searcher;
    QueueKind kind;
    /// The request's id, until the server names its own.
    std::string ticket;
    /// The join has not been acknowledged, so the next request repeats it.
    bool needsJoin = true;
  };

  void BeginMatchmakingConfirmed(const QueueKind& kind);
  /// Says why not.
  [[nodiscard]] bool MayBegin();
  Search End();
  Routine QueueRequest();
  RoutineOf<Response> JoinOrPoll(const Search& search) const;
  void CancelStaleTicket(const Search& search, const MatchEnvelope& reply);
  void FollowFailure(const Response& response);
  void Follow(const MatchEnvelope& reply);
  void EnterMatch(const MatchEnvelope& reply);
  void RetryLater(const std::string& message);
  void GiveUp(const std::string& message);
  void ShowStatus(const std::string& message) const;
  [[nodiscard]] Searcher SignedIn() const;

  std::optional<Search> live;
  /// Moves on whenever a search ends, so that its late reply never acts on the next one.
  int queueEpoch = 0;
  BusyFlag queueBusy;
  DueTimer nextQueuePoll{host};
};

}  // namespace Vusk::Networking
