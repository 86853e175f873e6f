// Moves on a cup or storm board: journalled, shown at once, and sent to the server one by one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/flow/due_timer.hpp"
#include "account/wire/featured_request.hpp"
#include "app/controller.hpp"
#include "core/puzzle/level.hpp"
#include "cups/sync/featured_journal.hpp"

namespace Vusk::UI {

class FeaturedMoveQueue : public Controller {
 public:
  using Controller::Controller;

  [[nodiscard]] int Queued() const { return static_cast<int>(featuredPuzzleActions.size()); }
  /// Whether new moves wait for a fresh snapshot, after a restart with queued moves or after a refusal.
  [[nodiscard]] bool AwaitingAuthority() const { return featuredPuzzleAwaitingAuthority; }
  void NoteAuthority() { featuredPuzzleAwaitingAuthority = false; }

  [[nodiscard]] bool CanQueueFeaturedPuzzle(const std::string& context) const;
  /// Makes the move on the board in view. The request names its type, its chip and the server's last revision.
  void EnqueueFeaturedPuzzle(const std::string& context, std::string path, Networking::FeaturedRequest request);
  /// Puts the server's position, with the queued moves replayed, into the application's level, state and move count.
  void PresentFeaturedPuzzle(const std::string& context, const Core::Level& level, const Core::BoardState& authority,
                             int revision, int moves);

  /// Sends the oldest move when it is due. True while the queue keeps the network to itself.
  bool ProcessFeaturedPuzzleQueue();
  /// Starts afresh with that account's journal; "" is nobody.
  void LoadFeaturedPuzzleJournal(const std::string& owner);

 private:
  enum class Outcome { AsPredicted, Diverged, Refused, Unconfirmed };

  /// Nothing unless every queued move follows from the server's position.
  [[nodiscard]] std::optional<Core::BoardState> PredictFeaturedPuzzle(const std::string& context,
                                                                      const Core::Level& level,
                                                                      Core::BoardState authority, int revision) const;
  void EnsureFeaturedArrivalContext(const std::string& context);
  void ShowMove(Core::BoardState reached);
  template <class Envelope>
  void SendHead();
  /// Settles the oldest move. True when the reply is to be adopted.
  bool FinishFeaturedPuzzleHead(Outcome outcome, const std::string& error);
  /// Makes the list the queue, unless it cannot be written.
  bool SaveFeaturedPuzzleJournal(std::vector<FeaturedPuzzleAction> actions);

  /// Oldest first; always what the file holds.
  std::vector<FeaturedPuzzleAction> featuredPuzzleActions;
  /// The oldest move is in flight.
  bool featuredPuzzleWorker = false;
  bool featuredPuzzleStorageFault = false;
  /// The board in view is the end of the queue, so another move may follow.
  bool featuredPuzzleChainValid = false;
  bool featuredPuzzleAwaitingAuthority = false;
  int featuredPuzzleGeneration = 0;
  Networking::DueTimer featuredPuzzleRetryAt{host};
  std::string featuredArrivalContext;
};

}  // namespace Vusk::UI
