/*
 * Holds the signed-in account and brings the other features into step when it changes. A session
 * starts from the stored copy in Restore or from a server reply in Begin, and both pass through
 * ActivateProfile, with the ready flag telling cached data from confirmed data. Confirm later
 * turns a restored session into a ready one. ClearSession undoes all this and advances the epoch,
 * so that routines still waiting on the old session expire.
 */
#include "account/session/account_session.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/session/session_store.hpp"
#include "account/storage/account_file.hpp"

namespace Vusk::Networking {

const PlayerAppearance* AccountSession::Appearance() const {
  return current && current->appearance ? &*current->appearance : nullptr;
}

void AccountSession::Restore() {
  std::optional<AccountEnvelope> stored =
      IsIsolated(cloud.host) ? std::nullopt : AccountSessionStore(cloud.host).Load();
  if (!stored || !stored->account || stored->token.empty()) {
    return;
  }
  AccountProfileCache cache = cloud.profile.ReadProfile(stored->account->id);
  // The cached progression and wallet are placed in the envelope, so that ActivateProfile can
  // treat a restored session like a fresh one.
  stored->progression = std::move(cache.progression);
  stored->economy = std::move(cache.economy);
  cloud.deletion.ReadDeletionCommand(stored->account->id);
  ActivateProfile(*stored, std::move(cache.playerProfile));
  // Asked only after ActivateProfile, because Pending compares the command's owner with the
  // current account.
  if (cloud.deletion.Pending()) {
    cloud.SetStatus("Удаление не подтверждено. Повтори сохранённый запрос в профиле.");
  } else {
    cloud.authentication.Refresh();
  }
}

void AccountSession::Begin(const AccountEnvelope& envelope) {
  // Set before Seal, which saves whatever current holds. If saving fails, the session still works
  // until the game closes.
  current = envelope;
  ready = true;
  if (!Seal()) {
    cloud.host.log.Warning("VUSK account session cannot be saved securely; login will be required on restart.");
  }
  ActivateProfile(envelope, std::nullopt);
}

// Needs a session to exist. The token and its expiry keep their old values, since just the account
// and the appearance are taken from the reply.
void AccountSession::Confirm(const AccountEnvelope& envelope) {
  current->account = envelope.account;
  current->appearance = envelope.appearance;
  ready = true;
}

void AccountSession::SetAppearance(PlayerAppearance appearance) {
  current->appearance = std::move(appearance);
}

bool AccountSession::Seal() const {
  return IsIsolated(cloud.host) || AccountSessionStore(cloud.host).Save(*current);
}

void AccountSession::ActivateProfile(const AccountEnvelope& envelope,
                                     std::optional<PlayerProfileEnvelope> cachedResults) {
  // The progression and economy are left out here and handed to their features below.
  current = {.token = envelope.token,
             .expiresAt = envelope.expiresAt,
             .account = envelope.account,
             .appearance = envelope.appearance};
  const AccountProgression progression = envelope.progression.value_or(AccountProgression{});
  cloud.profile.Open(progression, ready);
  cloud.results.ResetPlayerProfileContext(std::move(cachedResults));
  cloud.medals.OpenTournamentMedalJournal();
  if (ready) {
    cloud.medals.ObserveTournamentMedals(progression.tournamentMedals);
  }
  cloud.wallet.AcceptEconomy(envelope.economy, ready);
  cloud.walletCommands.ReadEconomyCommand();
  cloud.quests.ReadQuestClaim();
  cloud.guestImport.ReadImport();
  cloud.reward.ReadRewardedCommand();
  // Restoring the runs asks cloud.reward about unfinished journals, so the rewarded command is
  // read first.
  cloud.runs.Restore();
  if (ready) {
    cloud.profile.PersistProfile();
  }
  cloud.retryAt.Wake();
  cloud.inbox.ResetNotificationContext();
  cloud.SetStatus(ready ? "Профиль подключён · результаты проверяет сервер"
                        : "Последняя синхронизация · подключаем облако…");
  cloud.client.SignedIn(*envelope.account, progression);
}

void AccountSession::ClearSession(std::string status) {
  cloud.medals.ClearTournamentMedalJournal();
  // Must precede queue.Close: CancelRun saves the abandoned run to the account's file, and
  // PersistQueue writes nothing once the owner is empty.
  cloud.runs.CancelRun();
  current.reset();
  ready = false;
  AdvanceEpoch();
  cloud.queue.Close();
  // The prepared daily run is taken and thrown away, so it cannot pass to the next account.
  cloud.daily.Take();
  cloud.guestImport.Forget();
  cloud.profile.Forget();
  cloud.wallet.Forget();
  cloud.walletCommands.Forget();
  cloud.quests.Forget();
  cloud.deletion.Forget();
  cloud.ads.Forget();
  cloud.reward.ResetRewardedContext();
  cloud.leaderboards.Forget();
  cloud.results.ResetPlayerProfileContext();
  cloud.inbox.ResetNotificationContext();
  if (!IsIsolated(cloud.host)) {
    AccountSessionStore(cloud.host).Clear();
  }
  cloud.SetStatus(std::move(status));
  cloud.client.SignedOut();
}

bool AccountSession::EndIfUnauthorized(const Response& response, const char* status) {
  if (response.Unauthorized()) {
    ClearSession(status);
  }
  return response.Unauthorized();
}

}  // namespace Vusk::Networking
