/*
 * Keeps sectors and runs in the database, each as JSON. A run's row also repeats in columns what
 * the queries filter and sort by, and Store writes both from the same attempt, so they agree as
 * long as changes go through it. An empty due_at marks a run that has ended; Due, BestOf and
 * Ranking rely on that.
 */
#include "server/storm/storm_store.hpp"

#include <set>

#include "server/http/refusal.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server::Storm {

// `serial` grows with each new run and gives their age: LatestOf takes the highest, and the
// rankings use the lowest to settle a tie. The index on due_at covers only runs still going, so it
// stays small as ended ones pile up.
StormStore::StormStore(Database& storage, Random& source) : database(storage), random(source) {
  database.Migrate("storm", {R"(
    CREATE TABLE storm_sectors (
      date TEXT NOT NULL,
      sector INTEGER NOT NULL,
      json TEXT NOT NULL,
      PRIMARY KEY (date, sector)
    ) STRICT;
    CREATE TABLE storm_runs (
      serial INTEGER PRIMARY KEY,
      id TEXT NOT NULL UNIQUE,
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      date TEXT NOT NULL,
      due_at INTEGER,
      status TEXT NOT NULL,
      score INTEGER NOT NULL,
      elapsed_ms INTEGER NOT NULL,
      json TEXT NOT NULL
    ) STRICT;
    CREATE INDEX storm_runs_by_account ON storm_runs (account_id);
    CREATE INDEX storm_runs_by_date ON storm_runs (date, account_id);
    CREATE INDEX storm_runs_by_due ON storm_runs (due_at) WHERE due_at IS NOT NULL)"});
}

// The first call for a date and index makes the sector and later calls read it back, so everyone
// meets the same rooms.
Sector StormStore::SectorOf(const std::string& date, int index) {
  if (const auto json =
          database.Value<std::string>("SELECT json FROM storm_sectors WHERE date = ? AND sector = ?", date, index)) {
    return FromStored<Sector>(*json);
  }
  // Not seeded by the date, or tomorrow's route could be rehearsed today.
  Sector sector = GenerateSector(random.NewId(), index);
  database.Run("INSERT INTO storm_sectors VALUES (?, ?, ?)", date, index, ToJson(sector));
  return sector;
}

// Inserts a new run or updates the one with the same id. An update leaves the account, the date
// and the serial alone, so a run keeps its age. nullif turns the 0 that DueAt gives for an ended
// run into NULL.
void StormStore::Store(const Attempt& attempt) {
  const Networking::StormRun& run = attempt.Run();
  database.Run(R"(
    INSERT INTO storm_runs (id, account_id, date, due_at, status, score, elapsed_ms, json)
    VALUES (?1, ?2, ?3, nullif(?4, 0), ?5, ?6, ?7, ?8)
    ON CONFLICT (id) DO UPDATE SET due_at = nullif(?4, 0), status = ?5, score = ?6, elapsed_ms = ?7, json = ?8)",
               run.id, attempt.AccountId(), run.date, attempt.DueAt(), run.status, attempt.Score(), attempt.ElapsedMs(),
               ToJson(attempt));
}

// A run of another account gets the same answer as one that does not exist.
Attempt StormStore::Require(const std::string& accountId, const std::string& runId) const {
  const auto json =
      database.Value<std::string>("SELECT json FROM storm_runs WHERE id = ? AND account_id = ?", runId, accountId);
  if (!json) {
    throw Refusal(Status::NotFound, "run_unknown", "Такого забега нет.");
  }
  return FromStored<Attempt>(*json);
}

std::optional<Attempt> StormStore::LatestOf(const std::string& accountId) const {
  const auto json = database.Value<std::string>(
      "SELECT json FROM storm_runs WHERE account_id = ? ORDER BY serial DESC LIMIT 1", accountId);
  return json ? std::optional(FromStored<Attempt>(*json)) : std::nullopt;
}

// A NULL due_at never satisfies the comparison, so ended runs stay out.
std::vector<Attempt> StormStore::Due(std::int64_t now) const {
  std::vector<Attempt> due;
  for (const std::string& json : database.Values<std::string>("SELECT json FROM storm_runs WHERE due_at <= ?", now)) {
    due.push_back(FromStored<Attempt>(json));
  }
  return due;
}

// `status = ?` yields 1 or 0, so finished runs come first whatever their score: one with 4,100
// points beats a failed one with 4,600. The order must match that of Ranking, or a player's best
// would differ from their place in the table.
std::optional<Networking::StormBest> StormStore::BestOf(const std::string& accountId, const std::string& date,
                                                        const std::string& exceptRunId) const {
  const auto row = database.Row<std::string, std::string, std::int64_t, std::int64_t>(
      R"(
    SELECT id, status, score, elapsed_ms FROM storm_runs
    WHERE date = ? AND account_id = ? AND due_at IS NULL AND id <> ?
    ORDER BY status = ? DESC, score DESC, elapsed_ms, serial LIMIT 1)",
      date, accountId, exceptRunId, Networking::StormStatus::Finished);
  if (!row) {
    return std::nullopt;
  }
  const auto& [id, status, score, elapsedMs] = *row;
  return {{.runId = id, .status = status, .score = score, .elapsedMs = elapsedMs}};
}

std::vector<StormStore::Standing> StormStore::Ranking(const std::string& date) const {
  const auto runs = database.Rows<std::string, std::string>(R"(
    SELECT account_id, id FROM storm_runs WHERE date = ? AND due_at IS NULL
    ORDER BY status = ? DESC, score DESC, elapsed_ms, serial)",
                                                            date, Networking::StormStatus::Finished);
  std::vector<Standing> ranking;
  std::set<std::string> ranked;
  for (const auto& [accountId, runId] : runs) {
    // The rows come best first, so the first one met for an account is its best, and insert
    // reports false for the rest.
    if (ranked.insert(accountId).second) {
      ranking.push_back({accountId, runId});
    }
  }
  return ranking;
}

}  // namespace Vusk::Server::Storm
