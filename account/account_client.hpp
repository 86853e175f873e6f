// The player's account on the game server: the session, verified runs, the cloud wallet and all that needs them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_owner.hpp"
#include "account/completions.hpp"
#include "account/featured/featured_command.hpp"
#include "account/runs/run_journal.hpp"
#include "account/wire/account.hpp"
#include "account/wire/guest_import.hpp"
#include "account/wire/leaderboard.hpp"
#include "account/wire/notifications.hpp"
#include "account/wire/player_profile.hpp"
#include "account/wire/quests.hpp"
#include "account/wire/rewarded.hpp"
#include "base/event.hpp"
#include "platform/host/component.hpp"

namespace Vusk::Networking {

struct Cloud;

/// The one face of the features in the folders beside this file. A pointer that it gives is null for "none" and is good
/// until the client next changes: copy what must outlive the frame. No operation throws.
class AccountClient : public Component {
 public:
  explicit AccountClient(Host& home);
  ~AccountClient() override;

  /// Restores the stored session, so subscribe first: SignedIn may be raised from here. Only the first call counts.
  void Initialize(AccountOwner owner = {});

  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  // The session.
  void Register(const std::string& username, const std::string& password, const std::string& name);
  void Login(const std::string& username, const std::string& password);
  void Logout();
  /// Reloads the profile and the wallet, unless the client is busy.
  void Refresh();
  /// Refresh, and the queue of solutions is tried at once.
  void Sync();
  [[nodiscard]] bool IsSignedIn() const;
  [[nodiscard]] const AccountIdentity* Account() const;
  /// "" when signed out.
  [[nodiscard]] std::string AccountId() const;
  /// "" when signed out.
  [[nodiscard]] std::string Bearer() const;
  /// Whether a command that must run alone is in flight, or a deletion is pending.
  [[nodiscard]] bool Busy() const;
  [[nodiscard]] const std::string& Status() const;
  [[nodiscard]] bool ProfileFresh() const;
  [[nodiscard]] const AccountProgression* Progression() const;
  [[nodiscard]] std::string AccountFile(std::string_view accountId, std::string_view extension) const;

  // Deleting the account.
  /// Also repeats a pending request, for which the password may be empty.
  void DeleteAccount(const std::string& password, bool confirm, Completion complete);
  bool CancelPendingDeletion();
  /// Reloads the account's pending request from its file.
  void ReadDeletionCommand(const std::string& accountId);
  [[nodiscard]] bool HasPendingDeletion() const;
  [[nodiscard]] bool DeletionInFlight() const;
  [[nodiscard]] bool CanCancelDeletion() const;
  [[nodiscard]] std::string PendingDeletionRequestId() const;

  // Verified runs.
  void BeginRun(const Core::Level& level, const std::string& dailyDate = {}, const std::string& week = {});
  /// The type is a move, an undo or a reset of Core::ActionType.
  void Record(std::string_view type, int chipId = -1);
  void SubmitRun();
  void CancelRun();
  /// Begin the level inside the completion, or its ticket is abandoned.
  void RequestDaily(CompletionWith<Core::Level> complete);
  void DiscardPreparedDaily();
  void RequestHint(HintCompletion complete);
  /// How many solutions wait to be verified.
  [[nodiscard]] int PendingCount() const;
  [[nodiscard]] const RunJournal* ActiveRun() const;
  /// The journals in the queue, finished or still being played, in the order in which the server will see them.
  [[nodiscard]] const std::vector<RunJournal>& QueuedRuns() const;

  // A guest's solutions.
  void ImportGuest(const std::vector<Core::GuestReplay>& entries);
  [[nodiscard]] bool HasGuestImport() const;

  // The wallet.
  void ClaimDailyReward(Completion complete);
  void PurchaseCosmetic(const std::string& itemId, Completion complete);
  void EquipCosmetic(const std::string& itemId, Completion complete);
  void PurchaseHints(const std::string& packId, Completion complete);
  void RetryEconomyOperation(Completion complete);
  /// Takes the wallet that came with a room, cup or storm reply.
  void ReceiveRoomEconomy(const std::string& owner, const std::optional<Core::EconomyState>& value);
  void SynchronizeAppearance(const std::string& color, Completion complete);
  [[nodiscard]] const Core::EconomyState* Economy() const;
  [[nodiscard]] bool EconomyFresh() const;
  [[nodiscard]] bool HasPendingEconomyOperation() const;
  [[nodiscard]] const Core::DailyReward* LastClaimReward() const;
  [[nodiscard]] int LastPurchasedHints() const;
  [[nodiscard]] const PlayerAppearance* Appearance() const;

  // Daily quests.
  void RequestQuests(Completion complete);
  void ClaimQuest(const std::string& questId, Completion complete);
  void RetryQuestClaim(Completion complete);
  [[nodiscard]] const Core::DailyQuestSnapshot* DailyQuests() const;
  [[nodiscard]] bool QuestsBusy() const;
  [[nodiscard]] bool HasPendingQuestClaim() const;
  [[nodiscard]] const QuestClaimReceipt* LastQuestClaimReceipt() const;
  [[nodiscard]] const std::string& LastQuestClaimOwner() const;

  // Rewarded videos.
  void RefreshRewarded(Completion complete);
  /// The purpose is one of RewardedPurpose.
  void BeginRewarded(const std::string& purpose, CompletionWith<RewardedAttempt> complete);
  void MarkAndCompleteRewarded(const std::string& attemptId, CompletionWith<RewardedResult> complete);
  void RetryPendingRewarded(CompletionWith<RewardedResult> complete);
  /// An empty id stands for whichever attempt is pending.
  void CancelRewarded(const std::string& attemptId, Completion complete);
  [[nodiscard]] const RewardedAdsState* Ads() const;
  [[nodiscard]] bool AdsFresh() const;
  [[nodiscard]] bool HasPendingRewarded() const;
  [[nodiscard]] bool PendingRewardedEarned() const;
  [[nodiscard]] std::string PendingRewardedAttemptId() const;

  // The inbox.
  void RequestNotifications(Completion complete = {});
  void ReadNotifications(const std::vector<std::string>& ids, Completion complete);
  [[nodiscard]] const NotificationSnapshot* Notifications() const;
  [[nodiscard]] bool NotificationsBusy() const;
  /// "" after a good snapshot.
  [[nodiscard]] const std::string& NotificationStatus() const;

  // The player's results and the leaderboards.
  void LoadPlayerProfile();
  void LoadPlayerHistory(const std::string& mode, bool more = false);
  void LoadLeaderboard(const std::string& kind);
  [[nodiscard]] const PlayerProfileEnvelope* PlayerProfile() const;
  [[nodiscard]] const PlayerHistoryPage* PlayerHistory() const;
  [[nodiscard]] bool PlayerProfileFresh() const;
  [[nodiscard]] bool PlayerProfileBusy() const;
  [[nodiscard]] bool PlayerHistoryBusy() const;
  [[nodiscard]] const std::string& PlayerProfileStatus() const;
  /// A new object for every reply.
  [[nodiscard]] std::shared_ptr<const LeaderboardEnvelope> Leaderboard() const;

  // Cups and the storm.
  /// T is CupEnvelope, CupPlayerEnvelope, StormEnvelope or StormLeaderboard. With a body it is a command, which is kept
  /// until the server has answered it for good; without one it is a read.
  template <class T>
  void RequestFeatured(const std::string& path, const std::optional<std::string>& body, FeaturedCompletion<T> complete);
  [[nodiscard]] bool FeaturedBusy() const;
  [[nodiscard]] const FeaturedCommand* PendingFeaturedCommand() const;
  void ReceiveTournamentProgress(const std::string& owner, const std::optional<TournamentStats>& stats,
                                 const std::optional<std::vector<Core::MedalProgress>>& medals);
  /// The cup medals that are earned and not yet announced.
  [[nodiscard]] std::vector<Core::MedalProgress> PendingTournamentMedals() const;
  bool AcknowledgeTournamentMedals(const std::string& owner, const std::vector<std::string>& ids);

  // For self-checks, which stage what the screens show.
  void SetLeaderboard(std::shared_ptr<const LeaderboardEnvelope> leaderboard);
  void SetDailyQuests(Core::DailyQuestSnapshot quests);

  /// Scheme, host and optional port of the game server.
  std::string apiOrigin;

  /// The status, or anything else that the sheets show, has changed.
  Event<> Changed;
  Event<const AccountIdentity&, const AccountProgression&> SignedIn;
  Event<> SignedOut;
  Event<const AccountProgression&> Verified;
  /// The coins of a first clear.
  Event<int> CampaignRewardReceived;
  Event<const GuestImportSummary&> GuestImportCompleted;
  Event<> NotificationsChanged;
  Event<> PlayerProfileChanged;

 private:
  std::unique_ptr<Cloud> cloud;
  bool initialized = false;
};

}  // namespace Vusk::Networking
