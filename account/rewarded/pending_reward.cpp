/*
 * Keeps the one rewarded command in its file, finds the run journal that it is bound to, and lets
 * that journal go when the command ends.
 */
#include "account/rewarded/pending_reward.hpp"

#include "account/cloud.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind RewardFile{.extension = ".rewarded-ad.json",
                                   .readWarning = "VUSK pending ad reward could not be read.",
                                   .saveWarning = "VUSK pending ad reward could not be saved."};

}  // namespace

PendingReward::PendingReward(Cloud& features) : command(features.host, RewardFile), cloud(features) {}

// The runs are searched as const, so the match is looked up again by key to get a journal that can
// be changed.
RunJournal* PendingReward::BoundJournal() const {
  const RunJournal* bound = FindIf(cloud.queue.Runs(), [this](const RunJournal& journal) { return Binds(journal); });
  return bound != nullptr ? cloud.queue.Find(bound->Key()) : nullptr;
}

bool PendingReward::ClearRewardedCommand() {
  // Looked up before the close, because nothing binds once the command is gone.
  const RunJournal* journal = BoundJournal();
  if (!command.Close()) {
    return false;
  }
  // A finished or still active run is kept, while an unfinished one that the player has left is
  // abandoned.
  if (journal != nullptr && !journal->finished && !cloud.runs.IsActive(journal->Key())) {
    cloud.queue.Abandon(journal->Key());
    cloud.queue.PersistQueue();
  }
  cloud.retryAt.Wake();
  return true;
}

void PendingReward::ReadRewardedCommand() {
  command.Restore(cloud.session.Id(), ValidRewardedCommand);
}

void PendingReward::ResetRewardedContext() {
  command.Forget();
  cloud.adsBusy.Reset();
  cloud.rewardedCompletionQueued.Reset();
}

}  // namespace Vusk::Networking
