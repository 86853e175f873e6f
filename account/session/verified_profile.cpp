/*
 * Keeps the progress that the server last verified in memory and mirrors it, with the wallet and
 * the results profile, into a cache file per account. Replies enter through AcceptProgression or,
 * for cups, ReceiveTournamentProgress; both change the copy, then write the cache, and only then
 * tell the client. Open also accepts an unconfirmed progression, such as one from the cache, and
 * leaves it marked as not fresh.
 */
#include "account/session/verified_profile.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "account/cloud.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind CacheFile{.extension = ".verified-cache.json",
                                  .readWarning = "VUSK cached profile could not be read.",
                                  .saveWarning = "VUSK cached profile could not be saved."};

bool IsCupMedal(const Core::MedalProgress& medal) {
  return medal.category.starts_with("cup_");
}

}  // namespace

VerifiedProfile::VerifiedProfile(Cloud& features) : cloud(features), cache(features.host, CacheFile) {}

void VerifiedProfile::Open(AccountProgression initial, bool confirmed) {
  progression = std::move(initial);
  fresh = confirmed;
}

void VerifiedProfile::Forget() {
  progression.reset();
  fresh = false;
}

void VerifiedProfile::AcceptProgression(const AccountProgression& data, std::string message) {
  if (!cloud.session.SignedIn()) {
    return;
  }
  // Must come before PersistProfile, which writes the member and not data.
  Open(data, true);
  cloud.medals.ObserveTournamentMedals(data.tournamentMedals);
  PersistProfile();
  cloud.client.Verified(data);
  if (const int waiting = cloud.queue.PendingCount(); waiting > 0) {
    message += fmt::format(" · ещё в очереди: {}", waiting);
  }
  cloud.SetStatus(std::move(message));
}

void VerifiedProfile::ReceiveTournamentProgress(const TournamentStats& stats,
                                                const std::vector<Core::MedalProgress>& cupMedals) {
  // One medal outside the cup_ categories rejects the whole reply: the merge below erases only cup
  // medals, so a foreign one would be added beside its old entry.
  if (!progression || !std::ranges::all_of(cupMedals, IsCupMedal)) {
    return;
  }
  cloud.medals.ObserveTournamentMedals(cupMedals);
  // A repeated reply costs no write and no client notice.
  if (progression->tournamentStats == stats && progression->tournamentMedals == cupMedals) {
    return;
  }
  progression->tournamentStats = stats;
  progression->tournamentMedals = cupMedals;
  std::erase_if(progression->medals, IsCupMedal);
  progression->medals.insert(progression->medals.end(), cupMedals.begin(), cupMedals.end());
  PersistProfile();
  // A copy, since a handler may end the session.
  cloud.client.Verified(AccountProgression(*progression));
}

AccountProfileCache VerifiedProfile::ReadProfile(const std::string& owner) {
  // A record without progression counts as no cache, and the caller gets an empty one.
  const auto hasProgression = [](const AccountProfileCache& record) { return record.progression.has_value(); };
  return cache.Read<AccountProfileCache>(owner, hasProgression).value_or(AccountProfileCache{});
}

void VerifiedProfile::PersistProfile() {
  // After Forget nothing is written, so the stored cache is not overwritten with an empty one.
  if (progression) {
    cache.Write(AccountProfileCache{cloud.session.Id(), progression, cloud.wallet.Economy(), cloud.results.Profile()});
  }
}

}  // namespace Vusk::Networking
