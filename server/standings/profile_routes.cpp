/*
 * Serves two requests about the caller's own account: a profile with its first page of history,
 * and further pages of that history. Both take the account from the call, and no parameter can
 * name another one. The profile gathers cup totals and three ratings from their stores and
 * reshapes them for the wire.
 */
#include "server/standings/profile_routes.hpp"

#include "base/lists.hpp"
#include "base/text.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server {
namespace {

constexpr int DefaultPageSize = 20;

// An account without games in the league still gets a full record, with the starting rating and
// zero counts.
Networking::PlayerMatchStats MatchStatsOf(const Networking::AccountRating& rating) {
  return {.rating = rating.value,
          .seedRating = rating.seedRating,
          .games = rating.games,
          .wins = rating.wins,
          .losses = rating.losses,
          .draws = rating.draws,
          .seededAt = rating.seededAt};
}

Networking::PlayerCupStats CupStatsOf(const Networking::TournamentStats& stats) {
  return {.games = stats.games,
          .wins = stats.wins,
          .finals = stats.cupFinals,
          .cupTrophies = stats.cupTrophies,
          .prizeCoins = stats.prizeCoins,
          .wonBouts = stats.wonBouts,
          .spectatorCorrect = stats.spectatorCorrect};
}

// An empty limit gives the default, and text that is no number is refused. The range is checked
// before the cast, so a huge number cannot wrap into a valid one. The lower bound of 1 also
// matters to History::Page, which needs room for one item.
int PageSize(const std::string& limit) {
  const auto size = limit.empty() ? DefaultPageSize : ParseInteger(limit);
  if (!size || *size < 1 || *size > Networking::MaxHistoryItems) {
    throw InvalidRequest();
  }
  return static_cast<int>(*size);
}

Reply ShowProfile(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto statsIn = [&](League league) { return MatchStatsOf(services.ratings.Of(account.id, league)); };
  const Networking::PlayerProfile profile{.accountId = account.id,
                                          .name = account.name,
                                          .appearance = services.wallets.Appearance(account.id),
                                          .cup = CupStatsOf(services.cupRecords.Of(account.id)),
                                          .ranked = statsIn(League::Overall),
                                          .race = statsIn(League::Race),
                                          .duel = statsIn(League::Duel)};
  // The client can go on from this page's cursor through the history route, with the mode "all".
  return Ok(Networking::PlayerProfileEnvelope{
      .serverNow = services.time.Now(),
      .profile = profile,
      .history = services.history.Page(account.id, History::AllModes, DefaultPageSize)});
}

Reply ShowHistory(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const std::string mode = call.Query("mode");
  // The mode has no default, so an empty one is refused, unlike an empty limit or cursor. Without
  // this check an unknown mode would look like an empty history.
  if (!IsOneOf(mode, {History::AllModes, "cup", "race", "duel"})) {
    throw InvalidRequest();
  }
  return Ok(services.history.Page(account.id, mode, PageSize(call.Query("limit")), call.Query("cursor")));
}

}  // namespace

void AddProfileRoutes(Router& router, Services& services) {
  router.Get("/api/profile", services, ShowProfile);
  router.Get("/api/profile/history", services, ShowHistory);
}

}  // namespace Vusk::Server
