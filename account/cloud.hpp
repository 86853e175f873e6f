// The inside of the account client: its features, which reach one another through this record.
#pragma once

#include <string>
#include <utility>

#include "account/account_client.hpp"
#include "account/api/account_api.hpp"
#include "account/featured/featured_requests.hpp"
#include "account/featured/medal_journal_file.hpp"
#include "account/flow/answer.hpp"
#include "account/flow/busy_flag.hpp"
#include "account/flow/due_timer.hpp"
#include "account/flow/session_guard.hpp"
#include "account/inbox/cloud_inbox.hpp"
#include "account/profile/leaderboards.hpp"
#include "account/profile/player_results.hpp"
#include "account/quests/cloud_quests.hpp"
#include "account/rewarded/pending_reward.hpp"
#include "account/rewarded/reward_attempts.hpp"
#include "account/rewarded/reward_confirmation.hpp"
#include "account/rewarded/rewarded_status.hpp"
#include "account/runs/cloud_hints.hpp"
#include "account/runs/daily_ticket.hpp"
#include "account/runs/guest_importer.hpp"
#include "account/runs/queue_worker.hpp"
#include "account/runs/run_queue.hpp"
#include "account/runs/verified_runs.hpp"
#include "account/session/account_deletion.hpp"
#include "account/session/account_session.hpp"
#include "account/session/authentication.hpp"
#include "account/session/verified_profile.hpp"
#include "account/wallet/appearance_sync.hpp"
#include "account/wallet/cloud_wallet.hpp"
#include "account/wallet/wallet_commands.hpp"
#include "platform/host/host.hpp"

namespace Vusk::Networking {

struct Cloud {
  explicit Cloud(AccountClient& face) : client(face), host(face.host) {}

  [[nodiscard]] bool CommandInFlight() const {
    return authBusy || economyBusy || adsBusy || rewardedCompletionQueued || importBusy || deleteBusy;
  }
  [[nodiscard]] bool Busy() const { return CommandInFlight() || deletion.Pending(); }
  /// Whether a command may begin: the server has confirmed the session and the client is not busy.
  [[nodiscard]] bool Available() const { return session.Ready() && !Busy(); }

  void SetStatus(std::string text) {
    status = std::move(text);
    client.Changed();
  }

  void Start(Routine routine) const { client.Start(std::move(routine)); }

  AccountClient& client;
  Host& host;
  AccountOwner owner;
  AccountApi api{client.apiOrigin, host.build.development};
  std::string status = AccountSession::SignedOutStatus;
  /// When the queue's worker and the guest import may next run.
  DueTimer retryAt{host};

  // What is in flight, where one feature has to wait for another.
  /// A sign-in, a profile refresh or a daily ticket.
  BusyFlag authBusy;
  /// A wallet command, a quest claim or a paid hint.
  BusyFlag economyBusy;
  BusyFlag adsBusy;
  /// A watched video waits to be confirmed, or is being confirmed.
  BusyFlag rewardedCompletionQueued;
  BusyFlag importBusy;
  BusyFlag deleteBusy;
  /// These two do not make the client busy.
  BusyFlag workerBusy;
  BusyFlag questsBusy;

  AccountSession session{*this};
  Authentication authentication{*this};
  VerifiedProfile profile{*this};
  AccountDeletion deletion{*this};
  RunQueue queue{host};
  VerifiedRuns runs{*this};
  QueueWorker worker{*this};
  DailyTicket daily{*this};
  CloudHints hints{*this};
  GuestImporter guestImport{*this};
  CloudWallet wallet{*this};
  WalletCommands walletCommands{*this};
  AppearanceSync appearance{*this};
  CloudQuests quests{*this};
  RewardedStatus ads{*this};
  PendingReward reward{*this};
  RewardAttempts rewardAttempts{*this};
  RewardConfirmation rewardConfirmation{*this};
  CloudInbox inbox{*this};
  PlayerResults results{*this};
  Leaderboards leaderboards{*this};
  FeaturedRequests featured{*this};
  MedalJournalFile medals{*this};
};

}  // namespace Vusk::Networking
