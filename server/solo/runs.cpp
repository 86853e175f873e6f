/*
 * Keeps runs in the database as JSON, with a few columns beside it for lookups and expiry. The
 * methods hand out copies, so a changed run must go back through Store to take effect. Lookups are
 * limited to one account.
 */
#include "server/solo/runs.hpp"

#include <utility>

#include "server/http/refusal.hpp"
#include "server/server_time.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server {
namespace {

/// Long enough for a solution to wait out any ordinary time offline.
constexpr std::int64_t RunLifetime = 90 * MillisPerDay;

// Gives the first match or nothing. The query must select the json column alone.
template <class... Args>
std::optional<Run> SelectRun(Database& database, Sql sql, const Args&... args) {
  const auto json = database.Value<std::string>(sql, args...);
  return json ? std::optional(FromStored<Run>(*json)) : std::nullopt;
}

}  // namespace

Runs::Runs(Database& storage, const ServerTime& serverTime, Random& source)
    : database(storage), time(serverTime), random(source) {
  // The unique pair makes a second insert with the same request id fail, so callers ask OpenedBy
  // before Open.
  database.Migrate("runs", {R"(
    CREATE TABLE runs (
      id TEXT PRIMARY KEY,
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      request_id TEXT NOT NULL,
      daily_date TEXT NOT NULL,
      expires_at INTEGER NOT NULL,
      json TEXT NOT NULL,
      UNIQUE (account_id, request_id)
    ) STRICT;
    CREATE INDEX runs_by_expiry ON runs (account_id, expires_at))"});
}

Run Runs::Open(const std::string& accountId, const std::string& requestId, const std::string& kind, Core::Level level) {
  // The hints, the abandoned flag and the result keep their defaults, which makes the new run
  // open.
  Run run{.id = random.NewId(),
          .accountId = accountId,
          .kind = kind,
          .level = std::move(level),
          .expiresAt = time.Now() + RunLifetime};
  // Clears this account's expired runs before the insert, which also frees their request ids.
  database.Run("DELETE FROM runs WHERE account_id = ? AND expires_at <= ?", accountId, time.Now());
  // The date is taken from run.level because `level` has been moved from. The values follow the
  // order of the table's columns.
  database.Run("INSERT INTO runs VALUES (?, ?, ?, ?, ?, ?)", run.id, accountId, requestId, run.level.dailyDate,
               run.expiresAt, ToJson(run));
  return run;
}

void Runs::Store(const Run& run) {
  // Only the JSON is rewritten. The columns keep what Open wrote, so the id, account and expiry of
  // a run must not be changed.
  database.Run("UPDATE runs SET json = ? WHERE id = ?", ToJson(run), run.id);
}

Run Runs::Require(const std::string& accountId, const std::string& runId) const {
  // Another account's run gets the same answer as one that does not exist.
  auto run = SelectRun(database, "SELECT json FROM runs WHERE id = ? AND account_id = ?", runId, accountId);
  if (!run) {
    throw Refusal(Status::NotFound, "run_unknown", "Попытка не найдена. Начни уровень заново.");
  }
  return std::move(*run);
}

Run Runs::RequireOpen(const std::string& accountId, const std::string& runId) const {
  Run run = Require(accountId, runId);
  // Tested before expiry, so a solved run that has also expired is reported as closed. A run is
  // expired from the very millisecond of expiresAt, as in the clean-up in Open.
  if (!run.IsOpen()) {
    throw Refusal(Status::Conflict, "run_closed", "Эта попытка уже завершена.");
  }
  if (time.Now() >= run.expiresAt) {
    throw Refusal(Status::Gone, "run_expired", "Облачная попытка истекла. Начни уровень заново.");
  }
  return run;
}

std::optional<Run> Runs::OpenedBy(const std::string& accountId, const std::string& requestId) const {
  return SelectRun(database, "SELECT json FROM runs WHERE account_id = ? AND request_id = ?", accountId, requestId);
}

std::optional<Run> Runs::OfDaily(const std::string& accountId, const std::string& date) const {
  // The extra condition keeps an empty date from matching runs without one. Abandoned, solved and
  // expired runs are found too, as long as their row exists.
  return SelectRun(database,
                   "SELECT json FROM runs WHERE account_id = ? AND daily_date = ? AND daily_date != '' LIMIT 1",
                   accountId, date);
}

}  // namespace Vusk::Server
