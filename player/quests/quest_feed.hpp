// Where today's quests come from: the save, or the server while its last word on them still holds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/completions.hpp"
#include "app/controller.hpp"
#include "player/quests/quest_view.hpp"

namespace Vusk::Networking {
struct QuestClaimReceipt;
}

namespace Vusk::UI {

/// Follows one source, a save or an account, from Begin to Reset, so that nothing of one leaks into another.
class QuestFeed : public Controller {
 public:
  using Controller::Controller;

  /// Names the save or the account that is in use now.
  [[nodiscard]] std::string DailyQuestSource() const;
  /// Whether that is the source being followed.
  [[nodiscard]] bool IsCurrent() const { return questPresentationSource == DailyQuestSource(); }
  void Begin();
  void Reset();
  /// Counts the resets.
  [[nodiscard]] int Epoch() const { return questPresentationEpoch; }
  /// The same completion, except that it does nothing once this source has been left.
  [[nodiscard]] Networking::Completion WhileCurrent(Networking::Completion complete) const;

  void NormalizeLocalQuests();
  [[nodiscard]] QuestView CurrentDailyQuestView();
  /// The present on the clock by which the quests are reset.
  [[nodiscard]] std::int64_t Now() const;
  /// Why the last fetch failed; "" when it did not.
  [[nodiscard]] const std::string& Failure() const { return questFailure; }

  /// Whether the cloud path is in use and the client is free for a quest request.
  [[nodiscard]] bool CanAskServer() const;
  [[nodiscard]] bool FetchDue() const;
  void FetchSoon() { nextQuestRefresh = 0; }
  /// `fetched` learns whether the quests differ from those held before.
  void Fetch(std::function<void(bool changed)> fetched);
  void DropExpiredSnapshot();
  /// Takes in the reply to a claim, which brings the quests too. Gives its receipt when it is this account's.
  std::optional<Networking::QuestClaimReceipt> AcceptClaim(bool success);

 private:
  friend class QA::Inspector;

  void ConfirmSnapshot();
  [[nodiscard]] bool HasLiveSnapshot() const;

  std::string questPresentationSource;
  int questPresentationEpoch = 0;
  /// The client's snapshot has been confirmed by a reply since the last reset.
  bool questSnapshotConfirmed = false;
  /// The server's clock at that reply less the device's, in milliseconds.
  std::int64_t questClockOffset = 0;
  std::string questFailure;
  double nextQuestRefresh = 0;
};

}  // namespace Vusk::UI
