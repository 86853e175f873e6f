/*
 * Serves the storm route over HTTP and moves its runs on as time passes. Start and Act change and
 * store a run inside receipts.Once but build the reply outside it, so a repeated request changes
 * nothing and still shows the run as it stands. Replies about a run pass through ReplyWith and
 * ViewOf, which add the fork's choices and the day's bests to the attempt's own view.
 */
#include "server/storm/storm_routes.hpp"

#include <fmt/format.h>

#include "base/text.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"
#include "server/storm/storm_rules.hpp"

namespace Vusk::Server::Storm {
namespace {

using Networking::FeaturedRequest;

constexpr int LeaderboardRows = 50;

// The receipt of a start holds just the id, since the rest of the run will have moved on by the
// time the request is repeated.
struct Started {
  std::string runId;

  VUSK_FIELDS(runId)
};

// No version in the query means the current one. Versions from 1 up to the current one are
// accepted, and anything else is an invalid request.
int RulesVersionAsked(const Call& call) {
  const std::string text = call.Query("rulesVersion");
  const auto version = text.empty() ? RulesVersion : ParseInteger(text);
  if (!version || *version < 1 || *version > RulesVersion) {
    throw InvalidRequest();
  }
  return static_cast<int>(*version);
}

}  // namespace

StormRoutes::StormRoutes(Services& shared) : services(shared), store(shared.database, shared.random) {}

void StormRoutes::AddRoutes(Router& router) {
  router.Get("/api/storm/current", this, &StormRoutes::ShowCurrent);
  router.Get("/api/storm/leaderboard", this, &StormRoutes::ShowLeaderboard);
  router.Post("/api/storm/start", this, &StormRoutes::Start);
  router.Post("/api/storm/{id}/action", this, &StormRoutes::Act);
}

// Storing the attempt also rewrites its due time. A run that left a transition falls due again at
// its deadline, and one that ended is not picked up any more.
void StormRoutes::Advance() {
  for (Attempt& attempt : store.Due(services.time.Now())) {
    attempt.Advance(services.time.Now());
    store.Store(attempt);
  }
}

Reply StormRoutes::ShowCurrent(const Call& call) {
  const Account account = services.accounts.Require(call);
  std::optional<Attempt> latest = store.LatestOf(account.id);
  // An ended run is shown until the day of its end is over. The day of its start does not matter,
  // so a run that finished just after midnight is still shown.
  if (latest && latest->HasEnded() && GameTime(latest->EndedAt()).date != services.time.Today()) {
    latest.reset();
  }
  return ReplyWith(account.id, latest);
}

Reply StormRoutes::Start(const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto request = call.Body<FeaturedRequest>();
  // The checks stand inside Once on purpose. A repeated start finds its receipt and skips them;
  // otherwise it would be refused because of the very run that it had started.
  const Started started = services.receipts.Once({account.id, request.requestId, "storm start"}, [&] {
    if (request.rulesVersion != RulesVersion) {
      throw Refusal(Status::Conflict, "rules_unsupported", "Обнови игру: правила шторма изменились.");
    }
    if (const auto latest = store.LatestOf(account.id); latest && !latest->HasEnded()) {
      throw Refusal(Status::Conflict, "run_active", "Новую попытку можно начать после завершения этой.");
    }
    const Attempt attempt = Attempt::Start(services.random.NewId(), account.id, services.time.Now());
    store.Store(attempt);
    return Started{attempt.Run().id};
  });
  return ReplyWith(account.id, store.Require(account.id, started.runId));
}

Reply StormRoutes::Act(const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto request = call.Body<FeaturedRequest>();
  Attempt attempt = store.Require(account.id, call.Parameter("id"));
  // The whole request is part of the subject, so an identifier used before for another move or
  // another run does not pass as a repeat.
  const std::string subject = fmt::format("storm {} {}", attempt.Run().id, ToJson(request));
  services.receipts.Once({account.id, request.requestId, subject}, [&] {
    // ForkOf reads the state before Apply changes it. If Apply refuses, neither the run nor a
    // receipt is stored.
    attempt.Apply(request, ForkOf(attempt), services.time.Now());
    store.Store(attempt);
  });
  return ReplyWith(account.id, attempt);
}

Reply StormRoutes::ShowLeaderboard(const Call& call) {
  const Account account = services.accounts.Require(call);
  Networking::StormLeaderboard table{.serverNow = services.time.Now(),
                                     .date = services.time.Today().Iso(),
                                     .rulesVersion = RulesVersionAsked(call),
                                     .forkCount = Sectors};
  if (table.rulesVersion != RulesVersion) {
    return Ok(table);  // Nobody plays by the earlier rules here.
  }
  int rank = 0;
  // The loop goes on past the last row shown, so that the caller's own place is found too: at rank
  // 73 the player gets `self` but no row.
  for (const StormStore::Standing& standing : store.Ranking(table.date)) {
    if (++rank <= LeaderboardRows) {
      table.rows.push_back(RankOf(standing, rank));
    }
    if (standing.accountId == account.id) {
      table.self = RankOf(standing, rank);
    }
  }
  return Ok(table);
}

Sector StormRoutes::ForkOf(const Attempt& attempt) {
  const Networking::StormRun& run = attempt.Run();
  // Uses the run's own date rather than today's, so a run that crosses midnight keeps its route.
  // The first run to reach a fork causes its sector to be made.
  return run.status == Networking::StormStatus::Fork ? store.SectorOf(run.date, run.forkIndex) : Sector{};
}

Reply StormRoutes::ReplyWith(const std::string& accountId, const std::optional<Attempt>& attempt) {
  return Ok(Networking::StormEnvelope{.serverNow = services.time.Now(),
                                      .run = attempt ? std::optional(ViewOf(*attempt)) : std::nullopt,
                                      .economy = services.wallets.View(accountId)});
}

Networking::StormRun StormRoutes::ViewOf(const Attempt& attempt) {
  Networking::StormRun run = attempt.View(services.time.Now());
  for (const Path& path : ForkOf(attempt).paths) {
    run.choices.push_back(path.choice);
  }
  run.dailyBest = store.BestOf(attempt.AccountId(), run.date);
  // Leaves this run out, so the player can compare it with the best of the others.
  run.previousBest = store.BestOf(attempt.AccountId(), run.date, run.id);
  run.isPersonalBest = run.dailyBest && run.dailyBest->runId == run.id;
  return run;
}

Networking::StormRank StormRoutes::RankOf(const StormStore::Standing& standing, int rank) const {
  const Attempt attempt = store.Require(standing.accountId, standing.runId);
  return {.rank = rank,
          .completed = attempt.Run().completed,
          .rulesVersion = RulesVersion,
          .accountId = standing.accountId,
          .name = services.accounts.Find(standing.accountId).value().name,
          .status = attempt.Run().status,
          .paths = attempt.PathsTaken(),
          .elapsedMs = attempt.ElapsedMs(),
          .score = attempt.Score()};
}

}  // namespace Vusk::Server::Storm
