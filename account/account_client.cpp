/*
 * Puts one public class in front of the features that live in Cloud: nearly all the methods here
 * pass their arguments to a feature and hand back its answer. Initialize sets the origin and the
 * owner before it restores the session; after that OnFrame moves the background work along, while
 * requests start from the other calls. Answers come back through a completion, or through the
 * getters, which read what the features hold at that moment. RequestFeatured is the exception: its
 * template body stands beside the featured requests.
 */
#include "account/account_client.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/storage/account_file.hpp"

namespace Vusk::Networking {
namespace {

// Gives the address of the value inside the optional, without a copy. The optional must therefore
// be one that a feature stores: a temporary would bind to this reference too, and the pointer
// would dangle as soon as the caller's statement ended.
template <class T>
const T* OrNull(const std::optional<T>& value) {
  return value ? &*value : nullptr;
}

}  // namespace

// The order counts. Cloud copies the host reference out of the base class and its AccountApi binds
// a reference to apiOrigin, so both must exist before Cloud is made. Members are built in the
// order of the header, where apiOrigin stands above cloud; keep it so.
AccountClient::AccountClient(Host& home)
    : Component(home), apiOrigin(home.build.serverOrigin), cloud(std::make_unique<Cloud>(*this)) {}

// Defined here because the header merely declares Cloud, and unique_ptr needs the complete type to
// delete it.
AccountClient::~AccountClient() = default;

void AccountClient::Initialize(AccountOwner owner) {
  // The exchange sets the flag and returns its old value: false for the first call, which goes on,
  // and true for a later one, which leaves with its owner ignored.
  if (std::exchange(initialized, true)) {
    return;
  }
  // Must come before the move in the next statement, which empties the owner. Without an origin
  // from the owner, the one from the build stays. AccountApi refers to this very string, so
  // requests from now on use the new value.
  apiOrigin = owner.apiOrigin.value_or(apiOrigin);
  cloud->owner = std::move(owner);
  // Last, because restoring may raise SignedIn, and a listener may then start requests that need
  // the origin and the owner's callbacks.
  cloud->session.Restore();
}

// Runs the upkeep of the features that work in the background. The guest import is asked before
// the queue's worker; the two share the retryAt timer, so in a frame where both are due the import
// has the first turn.
void AccountClient::OnFrame() {
  cloud->medals.UpdateTournamentMedalJournal();
  cloud->inbox.UpdateNotificationNetworking();
  cloud->guestImport.Upkeep();
  cloud->authentication.Upkeep();
  cloud->worker.Upkeep();
}

// The queue is written on the way into the pause, as the process may not come back from it. On the
// way out the profile and the wallet may be stale, hence the refresh.
void AccountClient::OnPause(bool paused) {
  cloud->inbox.SetPaused(paused);
  if (paused) {
    cloud->queue.PersistQueue();
  } else {
    Refresh();
  }
}

// Cloud goes away with this object, so what the queue and the medal journal hold in memory has to
// be written while it still exists.
void AccountClient::OnDestroy() {
  cloud->queue.PersistQueue();
  cloud->medals.PersistTournamentMedalJournal();
}

void AccountClient::Register(const std::string& username, const std::string& password, const std::string& name) {
  cloud->authentication.Authenticate(AuthKind::Register, {username, password, name});
}

// Takes the same path as Register, told apart by the kind, and leaves out the third value, the
// name.
void AccountClient::Login(const std::string& username, const std::string& password) {
  cloud->authentication.Authenticate(AuthKind::Login, {username, password});
}

void AccountClient::Logout() {
  cloud->authentication.Logout();
}

void AccountClient::Refresh() {
  cloud->authentication.Refresh();
}

// Wakes the timer first, so that the worker finds itself due at its next upkeep instead of sitting
// out the delay. The guest import waits on the same timer and is woken too.
void AccountClient::Sync() {
  cloud->retryAt.Wake();
  Refresh();
}

bool AccountClient::IsSignedIn() const {
  return cloud->session.SignedIn();
}

const AccountIdentity* AccountClient::Account() const {
  return cloud->session.Account();
}

std::string AccountClient::AccountId() const {
  return cloud->session.Id();
}

std::string AccountClient::Bearer() const {
  return cloud->session.Bearer();
}

bool AccountClient::Busy() const {
  return cloud->Busy();
}

// Refers to the live text. SetStatus replaces it before it raises Changed, so a listener already
// reads the new one; copy it to keep the old.
const std::string& AccountClient::Status() const {
  return cloud->status;
}

bool AccountClient::ProfileFresh() const {
  return cloud->profile.Fresh();
}

const AccountProgression* AccountClient::Progression() const {
  return cloud->profile.Progression();
}

std::string AccountClient::AccountFile(std::string_view accountId, std::string_view extension) const {
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // free function of the same name.
  return Networking::AccountFile(host, accountId, extension);
}

void AccountClient::DeleteAccount(const std::string& password, bool confirm, Completion complete) {
  cloud->deletion.DeleteAccount(password, confirm, std::move(complete));
}

bool AccountClient::CancelPendingDeletion() {
  return cloud->deletion.Cancel();
}

void AccountClient::ReadDeletionCommand(const std::string& accountId) {
  cloud->deletion.ReadDeletionCommand(accountId);
}

bool AccountClient::HasPendingDeletion() const {
  return cloud->deletion.Pending();
}

// Narrower than HasPendingDeletion: this reads the flag of the deletion in progress, while a
// pending request can also lie idle. Either one makes Busy() true.
bool AccountClient::DeletionInFlight() const {
  return static_cast<bool>(cloud->deleteBusy);
}

bool AccountClient::CanCancelDeletion() const {
  return cloud->deletion.CanCancel();
}

std::string AccountClient::PendingDeletionRequestId() const {
  return cloud->deletion.RequestId();
}

// Opens the run that Record then adds to, until SubmitRun or CancelRun ends it. The state between
// these calls is kept in cloud->runs, and ActiveRun shows it.
void AccountClient::BeginRun(const Core::Level& level, const std::string& dailyDate, const std::string& week) {
  cloud->runs.BeginRun(level, dailyDate, week);
}

void AccountClient::Record(std::string_view type, int chipId) {
  cloud->runs.Record(type, chipId);
}

void AccountClient::SubmitRun() {
  cloud->runs.SubmitRun();
}

void AccountClient::CancelRun() {
  cloud->runs.CancelRun();
}

void AccountClient::RequestDaily(CompletionWith<Core::Level> complete) {
  cloud->daily.RequestDaily(std::move(complete));
}

void AccountClient::DiscardPreparedDaily() {
  cloud->daily.DiscardPreparedDaily();
}

void AccountClient::RequestHint(HintCompletion complete) {
  cloud->hints.RequestHint(std::move(complete));
}

int AccountClient::PendingCount() const {
  return cloud->queue.PendingCount();
}

const RunJournal* AccountClient::ActiveRun() const {
  return cloud->runs.Active();
}

// Refers to the queue's own list, so do not hold it, or a pointer into it, across a call that may
// add or drop a run.
const std::vector<RunJournal>& AccountClient::QueuedRuns() const {
  return cloud->queue.Runs();
}

void AccountClient::ImportGuest(const std::vector<Core::GuestReplay>& entries) {
  cloud->guestImport.ImportGuest(entries);
}

bool AccountClient::HasGuestImport() const {
  return cloud->guestImport.Pending();
}

// The claim, the purchases and the equipping all go through BeginEconomyCommand and differ in the
// kind and the id alone. A claim has no item to name.
void AccountClient::ClaimDailyReward(Completion complete) {
  cloud->walletCommands.BeginEconomyCommand(EconomyKind::Claim, "", std::move(complete));
}

void AccountClient::PurchaseCosmetic(const std::string& itemId, Completion complete) {
  cloud->walletCommands.BeginEconomyCommand(EconomyKind::Purchase, itemId, std::move(complete));
}

void AccountClient::EquipCosmetic(const std::string& itemId, Completion complete) {
  cloud->walletCommands.BeginEconomyCommand(EconomyKind::Equip, itemId, std::move(complete));
}

void AccountClient::PurchaseHints(const std::string& packId, Completion complete) {
  cloud->walletCommands.BeginEconomyCommand(EconomyKind::HintPack, packId, std::move(complete));
}

// Takes no kind and no id, since walletCommands still holds the operation that is to be repeated.
void AccountClient::RetryEconomyOperation(Completion complete) {
  cloud->walletCommands.Retry(std::move(complete));
}

void AccountClient::ReceiveRoomEconomy(const std::string& owner, const std::optional<Core::EconomyState>& value) {
  cloud->wallet.ReceiveRoomEconomy(owner, value);
}

void AccountClient::SynchronizeAppearance(const std::string& color, Completion complete) {
  cloud->appearance.SynchronizeAppearance(color, std::move(complete));
}

// Null says just that there is no wallet to show. Whether the one shown is up to date is a
// separate question, for EconomyFresh.
const Core::EconomyState* AccountClient::Economy() const {
  return OrNull(cloud->wallet.Economy());
}

bool AccountClient::EconomyFresh() const {
  return cloud->wallet.Fresh();
}

bool AccountClient::HasPendingEconomyOperation() const {
  return cloud->walletCommands.Pending();
}

const Core::DailyReward* AccountClient::LastClaimReward() const {
  return OrNull(cloud->walletCommands.LastClaimReward());
}

int AccountClient::LastPurchasedHints() const {
  return cloud->walletCommands.LastPurchasedHints();
}

const PlayerAppearance* AccountClient::Appearance() const {
  return cloud->session.Appearance();
}

void AccountClient::RequestQuests(Completion complete) {
  cloud->quests.RequestQuests(std::move(complete));
}

void AccountClient::ClaimQuest(const std::string& questId, Completion complete) {
  cloud->quests.ClaimQuest(questId, std::move(complete));
}

void AccountClient::RetryQuestClaim(Completion complete) {
  cloud->quests.RetryQuestClaim(std::move(complete));
}

const Core::DailyQuestSnapshot* AccountClient::DailyQuests() const {
  return cloud->quests.DailyQuests();
}

// This flag has no part in Busy(), so quests can be loading while Busy() is false. A screen that
// needs both answers has to ask both.
bool AccountClient::QuestsBusy() const {
  return static_cast<bool>(cloud->questsBusy);
}

bool AccountClient::HasPendingQuestClaim() const {
  return cloud->quests.ClaimPending();
}

const QuestClaimReceipt* AccountClient::LastQuestClaimReceipt() const {
  return OrNull(cloud->quests.LastReceipt());
}

const std::string& AccountClient::LastQuestClaimOwner() const {
  return cloud->quests.LastReceiptOwner();
}

void AccountClient::RefreshRewarded(Completion complete) {
  cloud->ads.RefreshRewarded(std::move(complete));
}

void AccountClient::BeginRewarded(const std::string& purpose, CompletionWith<RewardedAttempt> complete) {
  cloud->rewardAttempts.BeginRewarded(purpose, std::move(complete));
}

void AccountClient::MarkAndCompleteRewarded(const std::string& attemptId, CompletionWith<RewardedResult> complete) {
  cloud->rewardConfirmation.MarkAndCompleteRewarded(attemptId, std::move(complete));
}

void AccountClient::RetryPendingRewarded(CompletionWith<RewardedResult> complete) {
  cloud->rewardConfirmation.RetryPendingRewarded(std::move(complete));
}

void AccountClient::CancelRewarded(const std::string& attemptId, Completion complete) {
  cloud->rewardAttempts.CancelRewarded(attemptId, std::move(complete));
}

const RewardedAdsState* AccountClient::Ads() const {
  return OrNull(cloud->ads.Ads());
}

bool AccountClient::AdsFresh() const {
  return cloud->ads.Fresh();
}

bool AccountClient::HasPendingRewarded() const {
  // Looks at the stored command itself, so it says that an attempt exists, not that its video was
  // watched; PendingRewardedEarned answers that.
  return static_cast<bool>(cloud->reward.command);
}

bool AccountClient::PendingRewardedEarned() const {
  return cloud->reward.Earned();
}

std::string AccountClient::PendingRewardedAttemptId() const {
  // The check guards the access to a command that may be absent. The result is a copy and outlives
  // the attempt.
  return HasPendingRewarded() ? cloud->reward.command->attemptId : "";
}

void AccountClient::RequestNotifications(Completion complete) {
  cloud->inbox.RequestNotifications(std::move(complete));
}

void AccountClient::ReadNotifications(const std::vector<std::string>& ids, Completion complete) {
  cloud->inbox.ReadNotifications(ids, std::move(complete));
}

const NotificationSnapshot* AccountClient::Notifications() const {
  return OrNull(cloud->inbox.Snapshot());
}

// The inbox counts its own requests: Busy() does not look at them, nor does this look at Busy().
bool AccountClient::NotificationsBusy() const {
  return cloud->inbox.Busy();
}

const std::string& AccountClient::NotificationStatus() const {
  return cloud->inbox.Status();
}

// Has no completion. The outcome is read from PlayerProfile and PlayerProfileStatus, and
// PlayerProfileBusy tells whether it is still awaited.
void AccountClient::LoadPlayerProfile() {
  cloud->results.LoadPlayerProfile();
}

void AccountClient::LoadPlayerHistory(const std::string& mode, bool more) {
  cloud->results.LoadPlayerHistory(mode, more);
}

void AccountClient::LoadLeaderboard(const std::string& kind) {
  cloud->leaderboards.LoadLeaderboard(kind);
}

const PlayerProfileEnvelope* AccountClient::PlayerProfile() const {
  return OrNull(cloud->results.Profile());
}

const PlayerHistoryPage* AccountClient::PlayerHistory() const {
  return OrNull(cloud->results.History());
}

bool AccountClient::PlayerProfileFresh() const {
  return cloud->results.Fresh();
}

bool AccountClient::PlayerProfileBusy() const {
  return cloud->results.ProfileBusy();
}

bool AccountClient::PlayerHistoryBusy() const {
  return cloud->results.HistoryBusy();
}

const std::string& AccountClient::PlayerProfileStatus() const {
  return cloud->results.Status();
}

// Shares ownership, unlike the raw pointers of the other getters, so a screen may keep it after a
// newer reply has taken its place.
std::shared_ptr<const LeaderboardEnvelope> AccountClient::Leaderboard() const {
  return cloud->leaderboards.Latest();
}

// Cup and storm requests do not count in Busy(), and a busy client does not hold them up; a
// pending deletion does refuse them.
bool AccountClient::FeaturedBusy() const {
  return cloud->featured.Busy();
}

// More than a plain read: the first call after a change of account loads that account's command
// from its file, and may set the status and so raise Changed.
const FeaturedCommand* AccountClient::PendingFeaturedCommand() const {
  return cloud->featured.PendingCommand();
}

void AccountClient::ReceiveTournamentProgress(const std::string& owner, const std::optional<TournamentStats>& stats,
                                              const std::optional<std::vector<Core::MedalProgress>>& medals) {
  // Drops a reply that was meant for an account no longer signed in: if A asked and B is signed in
  // by now, B's profile stays as it is. Statistics without medals, or medals without statistics,
  // are dropped as well, so the two are replaced together.
  if (cloud->session.Is(owner) && stats && medals) {
    cloud->profile.ReceiveTournamentProgress(*stats, *medals);
  }
}

// Returns a list of its own, which stays valid after the medals have been acknowledged.
std::vector<Core::MedalProgress> AccountClient::PendingTournamentMedals() const {
  return cloud->medals.PendingMedals();
}

bool AccountClient::AcknowledgeTournamentMedals(const std::string& owner, const std::vector<std::string>& ids) {
  return cloud->medals.Acknowledge(owner, ids);
}

// Replaces the shared pointer, not the object behind it, so a screen that holds the earlier
// leaderboard keeps it intact.
void AccountClient::SetLeaderboard(std::shared_ptr<const LeaderboardEnvelope> leaderboard) {
  cloud->leaderboards.SetLatest(std::move(leaderboard));
}

// Replaces what DailyQuests() shows; a pointer taken from there earlier must not be used after
// this.
void AccountClient::SetDailyQuests(Core::DailyQuestSnapshot quests) {
  cloud->quests.SetDailyQuests(std::move(quests));
}

}  // namespace Vusk::Networking
