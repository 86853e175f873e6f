/*
 * Picks today's quests from the save or from the account's snapshot, and paces the requests to the
 * server. A reset forgets the source, raises the epoch and stops the snapshot from being shown
 * until a successful reply confirms it again. That confirmation also sets the clock offset by
 * which the snapshot expires.
 */
#include "player/quests/quest_feed.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "core/economy/local_daily_quests.hpp"

namespace Vusk::UI {
namespace {

constexpr double FetchIntervalSeconds = 45;
constexpr double BusyRetrySeconds = 2;

/// Equal for snapshots that look the same; "" for none.
std::string DailyQuestViewKey(const Core::DailyQuestSnapshot* quests) {
  if (quests == nullptr) {
    return "";
  }
  // The key covers the date and each quest's id, progress and flags, so a changed title or reward
  // alone does not count as a difference.
  std::string key = quests->date;
  for (const Core::DailyQuestItem& quest : quests->items) {
    key += fmt::format("|{}:{}:{}:{}", quest.id, quest.progress, quest.complete, quest.claimed);
  }
  return key;
}

}  // namespace

std::string QuestFeed::DailyQuestSource() const {
  // The prefixes keep an account id and a save path from being taken for the same source.
  return app.CloudPlay() ? "account:" + app.Account().AccountId() : "local:" + app.progress.SavePath();
}

void QuestFeed::Begin() {
  questPresentationSource = DailyQuestSource();
  NormalizeLocalQuests();
}

void QuestFeed::Reset() {
  questPresentationSource.clear();
  ++questPresentationEpoch;
  questSnapshotConfirmed = false;
  questClockOffset = 0;
  questFailure.clear();
  FetchSoon();
}

Networking::Completion QuestFeed::WhileCurrent(Networking::Completion complete) const {
  return [this, epoch = Epoch(), complete = std::move(complete)](bool success, const std::string& message) {
    // The epoch catches a reset followed by a return to the same account; the source test catches
    // a switch that has not yet led to a reset.
    if (epoch == Epoch() && IsCurrent()) {
      complete(success, message);
    }
  };
}

void QuestFeed::NormalizeLocalQuests() {
  Core::LocalDailyQuestProgress& stored = app.progress.Data().dailyQuests;
  // The date is copied first, because the next line moves the stored progress away.
  const std::string storedDate = stored.date;
  stored = Core::LocalDailyQuests::Normalize(std::move(stored), app.UtcMillis());
  if (stored.date != storedDate) {
    app.progress.Save();
  }
}

QuestView QuestFeed::CurrentDailyQuestView() {
  if (app.CloudPlay()) {
    // In cloud play the save's quests never stand in for a missing or expired snapshot; the caller
    // gets no view.
    return HasLiveSnapshot() ? QuestView(*app.Account().DailyQuests()) : std::nullopt;
  }
  NormalizeLocalQuests();
  return Core::LocalDailyQuests::View(app.progress.Data().dailyQuests, app.UtcMillis());
}

std::int64_t QuestFeed::Now() const {
  return app.UtcMillis() + questClockOffset;
}

bool QuestFeed::CanAskServer() const {
  return app.CloudPlay() && !app.Account().QuestsBusy() && !app.Account().Busy();
}

bool QuestFeed::FetchDue() const {
  return host.Time() >= nextQuestRefresh;
}

void QuestFeed::Fetch(std::function<void(bool changed)> fetched) {
  if (!CanAskServer()) {
    // `fetched` is not called on this path; the attempt is merely put off by two seconds.
    nextQuestRefresh = host.Time() + BusyRetrySeconds;
    return;
  }
  // Set before the request goes out, so a failed one waits the full 45 seconds as well.
  nextQuestRefresh = host.Time() + FetchIntervalSeconds;
  const std::string before = DailyQuestViewKey(app.Account().DailyQuests());
  app.Account().RequestQuests(
      WhileCurrent([this, before, fetched = std::move(fetched)](bool success, const std::string& error) {
        questFailure = success ? "" : error;
        if (success) {
          ConfirmSnapshot();
        }
        fetched(DailyQuestViewKey(app.Account().DailyQuests()) != before);
      }));
}

void QuestFeed::DropExpiredSnapshot() {
  if (questSnapshotConfirmed && !HasLiveSnapshot()) {
    questSnapshotConfirmed = false;
    FetchSoon();
  }
}

std::optional<Networking::QuestClaimReceipt> QuestFeed::AcceptClaim(bool success) {
  // Even a failed claim puts off the next regular fetch.
  nextQuestRefresh = host.Time() + FetchIntervalSeconds;
  const Networking::AccountClient& account = app.Account();
  const Networking::QuestClaimReceipt* receipt = account.LastQuestClaimReceipt();
  // The receipt must belong to the account signed in now, or a reward of the previous one would be
  // presented here.
  if (!success || !app.CloudPlay() || receipt == nullptr || account.LastQuestClaimOwner() != account.AccountId()) {
    return std::nullopt;
  }
  ConfirmSnapshot();
  return *receipt;
}

void QuestFeed::ConfirmSnapshot() {
  if (const Core::DailyQuestSnapshot* quests = app.Account().DailyQuests()) {
    questSnapshotConfirmed = true;
    // With the server at 12:00:05 and the device at 12:00:00 the offset is 5000, which Now adds to
    // the device's time.
    questClockOffset = quests->serverTime - app.UtcMillis();
  }
}

bool QuestFeed::HasLiveSnapshot() const {
  const Core::DailyQuestSnapshot* quests = app.Account().DailyQuests();
  // At the instant of the reset itself the snapshot no longer counts as live.
  return questSnapshotConfirmed && quests != nullptr && Now() < quests->resetAt;
}

}  // namespace Vusk::UI
