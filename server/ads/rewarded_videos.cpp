/*
 * Runs each rewarded video as a stored attempt that starts as issued and ends as paid or
 * cancelled. Begin creates the attempt, and Complete or Cancel later finds it by its id and the
 * caller's account. A daily video pays coins once per game day, while a hint video adds a hint to
 * an open run. The replies carry a fresh ads status, read after the change.
 */
#include "server/ads/rewarded_videos.hpp"

#include <tuple>

#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"
#include "server/solo/journal.hpp"

namespace Vusk::Server {
namespace {

namespace Purpose = Networking::RewardedPurpose;
using Networking::RewardedEnvelope;

/// How long the game may wait before it starts the video. A watched one may be confirmed at any later time.
constexpr std::int64_t AttemptLifetime = 15 * MillisPerMinute;

// These words are stored in the state column, so changing one would leave existing rows in a state
// that the code no longer recognises.
constexpr const char* Issued = "issued";
constexpr const char* Paid = "paid";
constexpr const char* Cancelled = "cancelled";

}  // namespace

RewardedVideos::RewardedVideos(Services& shared) : services(shared) {
  services.database.Migrate("rewarded videos", {R"(
    CREATE TABLE video_attempts (
      id TEXT PRIMARY KEY,
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      request_id TEXT NOT NULL,
      purpose TEXT NOT NULL,
      date TEXT NOT NULL,
      run_id TEXT NOT NULL,
      chip_id INTEGER NOT NULL,
      state TEXT NOT NULL
    ) STRICT;
    CREATE INDEX video_attempts_by_day ON video_attempts (account_id, date))"});
}

void RewardedVideos::AddRoutes(Router& router) {
  router.Get("/api/ads/status", this, &RewardedVideos::ShowStatus);
  router.Post("/api/ads/attempt", this, &RewardedVideos::Begin);
  router.Post("/api/ads/complete", this, &RewardedVideos::Complete);
  router.Post("/api/ads/cancel", this, &RewardedVideos::Cancel);
}

Reply RewardedVideos::ShowStatus(const Call& call) {
  return Ok(RewardedEnvelope{.ads = StatusOf(services.accounts.Require(call).id)});
}

Reply RewardedVideos::Begin(const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto begin = call.Body<Networking::RewardedBegin>();
  const auto attempt =
      services.receipts.Once({account.id, begin.requestId, ToJson(begin)}, [&] { return Issue(account.id, begin); });
  return Ok(RewardedEnvelope{.ads = StatusOf(account.id), .attempt = attempt});
}

Reply RewardedVideos::Complete(const Call& call) {
  const Account account = services.accounts.Require(call);
  // The account is part of the lookup, so another player's attempt is answered as unknown.
  const Attempt attempt = RequireAttempt(account.id, call);
  if (attempt.state == Cancelled) {
    throw Refusal(Status::Conflict, "attempt_cancelled", "Этот просмотр отменён.");
  }
  // Only an issued attempt pays. Repeating the request for a paid one skips this and still gets a
  // full result, so a lost reply can be asked for again.
  if (attempt.state == Issued) {
    Pay(account.id, attempt);
    SetState(attempt, Paid);
  }

  const bool daily = attempt.purpose == Purpose::Daily;
  // Read after Pay, so that the reply includes what was just earned.
  const Core::EconomyState economy = services.wallets.View(account.id);
  return Ok(Networking::RewardedResult{.attemptId = attempt.id,
                                       .purpose = attempt.purpose,
                                       .requestId = attempt.requestId,
                                       .coins = daily ? Networking::DailyRewardedCoins : 0,
                                       .chipId = attempt.chipId,
                                       .used = daily ? 0 : services.runs.Require(account.id, attempt.runId).hints,
                                       .remaining = economy.wallet.hints,
                                       .alreadyClaimed = attempt.state == Paid,
                                       .wallet = economy.wallet,
                                       .economy = economy,
                                       .ads = StatusOf(account.id)});
}

Reply RewardedVideos::Cancel(const Call& call) {
  const Account account = services.accounts.Require(call);
  const Attempt attempt = RequireAttempt(account.id, call);
  // A paid attempt cannot be cancelled, but cancelling a cancelled one again changes nothing and
  // succeeds.
  if (attempt.state == Paid) {
    throw Refusal(Status::Conflict, "already_claimed", "Награда за этот просмотр уже получена.");
  }
  SetState(attempt, Cancelled);
  return Ok(RewardedEnvelope{.ads = StatusOf(account.id)});
}

// Checks that the video can earn something before the attempt is stored. An unpaid daily attempt
// does not block another, so several may be issued on one day, and Pay lets only one of them
// through.
Networking::RewardedAttempt RewardedVideos::Issue(const std::string& accountId,
                                                  const Networking::RewardedBegin& begin) {
  const std::string today = services.time.Today().Iso();
  // Stays -1 for a daily video, which concerns no chip.
  int chipId = -1;
  if (begin.purpose == Purpose::Hint) {
    // Found now, so that nobody watches a video for a position that has no hint.
    chipId = HintAfter(services.runs.RequireOpen(accountId, begin.runId).level, begin.actions);
  } else if (begin.purpose == Purpose::Daily) {
    RequireDailyUnpaid(accountId, today);
  } else {
    throw InvalidRequest();
  }

  const std::string id = services.random.NewId();
  services.database.Run("INSERT INTO video_attempts VALUES (?, ?, ?, ?, ?, ?, ?, ?)", id, accountId, begin.requestId,
                        begin.purpose, today, begin.runId, chipId, Issued);
  // The expiry is only told to the game. It is not stored with the attempt, and Complete does not
  // check it.
  return {.id = id,
          .requestId = begin.requestId,
          .purpose = begin.purpose,
          .slotId = Networking::RewardedSlotOf(begin.purpose),
          .expiresAt = services.time.Now() + AttemptLifetime};
}

void RewardedVideos::Pay(const std::string& accountId, const Attempt& attempt) {
  if (attempt.purpose == Purpose::Daily) {
    // Checked again because another attempt of that day may have been paid since this one was
    // issued. The attempt's own date counts: one issued on 1 June and confirmed on 2 June uses up
    // 1 June and leaves the coins of 2 June claimable.
    RequireDailyUnpaid(accountId, attempt.date);
    services.ledger.Reward(accountId, Networking::DailyRewardedCoins, 0, "rewarded video");
  } else {
    // The run must still be open, so a hint video confirmed after its run has closed is refused
    // and the attempt is not marked as paid.
    Run run = services.runs.RequireOpen(accountId, attempt.runId);
    ++run.hints;
    services.runs.Store(run);
  }
}

RewardedVideos::Attempt RewardedVideos::RequireAttempt(const std::string& accountId, const Call& call) const {
  using std::string;
  // The selected columns, the types here and the fields of Attempt must keep the same order,
  // because the row fills the struct by position.
  const auto row = services.database.Row<string, string, string, string, string, int, string>(
      "SELECT id, request_id, purpose, date, run_id, chip_id, state FROM video_attempts WHERE id = ? AND account_id = "
      "?",
      call.Body<Networking::RewardedCompletion>().attemptId, accountId);
  if (!row) {
    throw Refusal(Status::NotFound, "attempt_unknown", "Рекламная попытка не найдена.");
  }
  return std::make_from_tuple<Attempt>(*row);
}

void RewardedVideos::SetState(const Attempt& attempt, const char* state) {
  services.database.Run("UPDATE video_attempts SET state = ? WHERE id = ?", state, attempt.id);
}

// Counts only paid attempts, so issued and cancelled ones leave the day's coins claimable. The
// date is the day of issue, not of payment.
bool RewardedVideos::DailyPaid(const std::string& accountId, const std::string& date) const {
  return services.database.Exists(
      "SELECT 1 FROM video_attempts WHERE account_id = ? AND date = ? AND purpose = ? AND state = ?", accountId, date,
      Purpose::Daily, Paid);
}

void RewardedVideos::RequireDailyUnpaid(const std::string& accountId, const std::string& date) const {
  if (DailyPaid(accountId, date)) {
    throw Refusal(Status::Conflict, "already_claimed", "Рекламные монеты за этот день уже получены.");
  }
}

Networking::RewardedAdsState RewardedVideos::StatusOf(const std::string& accountId) const {
  // Taken once, so that the claim check, the date and the next claim time all refer to the same
  // game day.
  const Date today = services.time.Today();
  return {.enabled = true,
          .dailyClaimable = !DailyPaid(accountId, today.Iso()),
          .trust = Networking::RewardedTrust,
          .date = today.Iso(),
          .nextClaimAt = today.AddDays(1).GameDayStart(),
          .serverNow = services.time.Now()};
}

}  // namespace Vusk::Server
