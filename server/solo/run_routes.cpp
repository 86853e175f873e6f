/*
 * Serves the life of a run over HTTP. Opening stores a run with its board, and hints and solutions
 * are worked out by replaying the sent journal on that stored board. An accepted solution is
 * recorded according to the run's kind and then saved in the run, which closes it; abandoning
 * closes it without a result. The handlers identify the account first and look up runs only under
 * it.
 */
#include "server/solo/run_routes.hpp"

#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"
#include "server/solo/journal.hpp"
#include "server/solo/run_boards.hpp"
#include "server/solo/weekly_results.hpp"
#include "server/standings/progression.hpp"

namespace Vusk::Server {
namespace {

namespace RunKind = Networking::RunKind;

Networking::CoinPrize RecordLevel(Services& services, const Run& run, const Replayed& solution) {
  // The run's own count decides too: a journal could simply leave its hints out.
  const bool noHint = !solution.hinted && run.hints == 0;
  const LevelResult result = services.progress.RecordLevel(run.accountId, run.level, solution.moves, noHint);
  // Expedition levels are recorded here too, but only campaign levels count for quests. The last
  // argument asks for a perfect result with no hint, no move taken back and no reset.
  if (run.kind == RunKind::Campaign) {
    services.quests.CountCampaignLevel(run.accountId, run.level.id, result.stars, result.previousStars,
                                       result.perfect && noHint && !solution.corrected);
  }
  return {.coins = result.coins, .firstClear = result.firstClear};
}

// Files the solution by the kind of run. Only campaign and expedition levels set coinReward; daily
// and weekly results leave it at its default.
Networking::SubmissionResult RecordSolution(Services& services, const Run& run, const Replayed& solution) {
  const Core::Level& level = run.level;
  Networking::SubmissionResult result{.id = run.id, .levelId = level.id};
  if (run.kind == RunKind::Daily) {
    services.progress.RecordDaily(run.accountId, level, solution.moves);
  } else if (run.kind == RunKind::Weekly) {
    RecordWeeklyResult(services, run.accountId,
                       {.week = level.eventId, .index = level.localIndex, .moves = solution.moves, .par = level.par},
                       TokenSource::Solo);
  } else {
    result.coinReward = RecordLevel(services, run, solution);
  }
  return result;
}

Reply Open(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto start = call.Body<Networking::RunStart>();
  RequireRequestId(start.requestId);
  // A repeated request id gets the run it opened before, so a lost reply can be asked for again.
  // BoardFor is skipped then, and a retry is not refused because the day or week has closed
  // meanwhile.
  auto run = services.runs.OpenedBy(account.id, start.requestId);
  if (!run) {
    run = services.runs.Open(account.id, start.requestId, start.kind, BoardFor(services, account.id, start));
  }
  // The ticket has its own copy of the level, so clearing the solution below does not touch the
  // run.
  Networking::RunTicket ticket{.id = run->id, .expiresAt = run->expiresAt, .level = run->level};
  ticket.level->solution.clear();  // The player finds the answer; hints come from the server one tap at a time.
  return Ok(ticket);
}

Reply Hint(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const std::string& runId = call.Parameter("id");
  const auto request = call.Body<Networking::HintRequest>();
  // The receipt is tied to the account and request id, and also to the run and the full request
  // with its journal.
  auto response = services.receipts.Once({account.id, request.requestId, runId + ToJson(request)}, [&] {
    Run run = services.runs.RequireOpen(account.id, runId);
    services.ledger.Charge(account.id, Asset::Hints, 1, "hint");
    ++run.hints;
    // Submit loads the run afresh, so the hint count reaches RecordLevel only if it is stored
    // here.
    services.runs.Store(run);
    return Networking::HintResponse{.requestId = request.requestId, .chipId = HintAfter(run.level, request.actions)};
  });
  // Filled in outside the receipt, so a repeated request shows the wallet as it is now.
  response.economy = services.wallets.View(account.id);
  return Ok(response);
}

Reply Submit(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const std::string& runId = call.Parameter("id");
  const Journal journal = call.Body<Networking::Submit>().actions;
  // Require is used instead of RequireOpen so that a solved run can answer again. The repeat
  // returns the saved result without replaying the journal, recording or paying anything.
  auto result = services.runs.Require(account.id, runId).result;
  if (!result) {
    Run run = services.runs.RequireOpen(account.id, runId);
    // The replay comes before any recording, so a refused journal leaves the run open for another
    // try. Setting run.result is what closes the run once it is stored.
    result = run.result = RecordSolution(services, run, ReplaySolution(run.level, journal));
    services.runs.Store(run);
  }
  return Ok(Networking::ReplayResult{.progression = ProgressionOf(services, account.id),
                                     .economy = services.wallets.View(account.id),
                                     .result = *result});
}

Reply Abandon(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto cancellation = call.Body<Networking::RunCancellation>();
  RequireOwner(account, cancellation.owner);
  RequireRequestId(cancellation.requestId);
  // Without a run id, the run is found by the request that opened it, which works even if its
  // ticket never arrived. Finding none that way is still answered with success, while an unknown
  // run id is refused.
  auto run = cancellation.id.empty() ? services.runs.OpenedBy(account.id, cancellation.requestId)
                                     : services.runs.Require(account.id, cancellation.id);
  if (run && run->IsOpen()) {
    run->abandoned = true;
    services.runs.Store(*run);
    // Opening a campaign level and leaving it untouched does not break the streak; one action or
    // one hint is enough to do so. A repeated cancellation does not get here, as the run is no
    // longer open.
    if (run->kind == RunKind::Campaign && (!cancellation.actions.empty() || run->hints > 0)) {
      services.quests.BreakStreak(account.id);
    }
  }
  return Ok();
}

}  // namespace

void AddRunRoutes(Router& router, Services& services) {
  router.Post("/api/runs", services, Open);
  router.Post("/api/runs/{id}/hint", services, Hint);
  router.Post("/api/runs/{id}/submit", services, Submit);
  router.Post("/api/runs/abandon", services, Abandon);
}

}  // namespace Vusk::Server
