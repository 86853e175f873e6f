/*
 * Answers the leaderboard request by turning the kind into a ranking of account ids and then
 * filling in entries by position. The ranking comes whole from the store that owns the order,
 * while the figures of an entry are looked up account by account. Only the top of the table and
 * the viewer's own place are filled in, which keeps those lookups few.
 */
#include "server/standings/leaderboard_route.hpp"

#include "account/wire/leaderboard.hpp"
#include "base/lists.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server {
namespace {

constexpr int ListedPlayers = 50;

struct Table {
  /// Account ids, best first.
  std::vector<std::string> ranking;
  /// Whose rating the entries show.
  League league = League::Overall;
};

// The star and cup tables keep the default league, so their entries show the overall rating beside
// the stars or trophies. An empty or unknown kind is refused.
Table TableOf(const Services& services, const std::string& kind) {
  const auto byRating = [&](League league) { return Table{services.ratings.Ranking(league), league}; };
  if (kind == "stars") {
    return {services.progress.Ranking()};
  }
  if (kind == "cup") {
    return {services.cupRecords.Ranking()};
  }
  if (kind == "race") {
    return byRating(League::Race);
  }
  if (kind == "duel") {
    return byRating(League::Duel);
  }
  if (kind == "elo") {
    return byRating(League::Overall);
  }
  throw InvalidRequest();
}

// The index counts from 0 and the rank from 1. Players with equal results still get different
// ranks, since the rank is only the position.
Networking::LeaderboardEntry EntryAt(const Services& services, const Table& table, int index) {
  const std::string& accountId = table.ranking.at(index);
  const Networking::AccountRating rating = services.ratings.Of(accountId, table.league);
  const StarTotals solo = services.progress.Totals(accountId);
  const Networking::TournamentStats cups = services.cupRecords.Of(accountId);
  return {.rank = index + 1,
          .rating = rating.value,
          .games = rating.games,
          .wins = rating.wins,
          .losses = rating.losses,
          .draws = rating.draws,
          .stars = solo.stars,
          .completed = solo.completed,
          .perfect = solo.perfect,
          .cupTrophies = cups.cupTrophies,
          .cupGames = cups.games,
          .cupWins = cups.wins,
          .cupFinals = cups.cupFinals,
          .provisional = rating.provisional,
          .accountId = accountId,
          .name = services.accounts.Find(accountId).value().name};
}

Reply Show(Services& services, const Call& call) {
  const auto viewer = services.accounts.Identify(call);
  const std::string kind = call.Query("kind");
  const Table table = TableOf(services, kind);

  Networking::LeaderboardEnvelope board{.kind = kind, .totalPlayers = Count(table.ranking)};
  // Runs past the listed players to the end, because the viewer may stand lower: at rank 73 they
  // appear only in `you`, at rank 3 in both places. A guest, or an account outside the ranking,
  // leaves `you` unset.
  for (int index = 0; index < board.totalPlayers; ++index) {
    if (index < ListedPlayers) {
      board.entries.push_back(EntryAt(services, table, index));
    }
    if (viewer && table.ranking[index] == viewer->id) {
      board.you = EntryAt(services, table, index);
    }
  }
  return Ok(board);
}

}  // namespace

void AddLeaderboardRoute(Router& router, Services& services) {
  router.Get("/api/leaderboard", services, Show);
}

}  // namespace Vusk::Server
