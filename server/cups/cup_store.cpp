/*
 * Keeps each cup as JSON in one row, beside the few columns that queries need. Two side tables
 * link accounts to cups: one lists all the cups an account entered, the other holds the single cup
 * it follows and whether its result was shown. Changes to a loaded cup last only once Store is
 * called.
 */
#include "server/cups/cup_store.hpp"

#include "server/cups/bracket.hpp"
#include "server/http/refusal.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server::Cups {
namespace {

std::optional<Cup> Read(const std::optional<std::string>& json) {
  return json ? std::optional(FromStored<Cup>(*json)) : std::nullopt;
}

}  // namespace

CupStore::CupStore(Database& storage) : database(storage) {
  // The second step copies entries in order of serial, each replacing the one before, so an
  // account that entered cups 3 and 7 ends up following 7.
  database.Migrate("cups", {R"(
    CREATE TABLE cups (
      serial INTEGER PRIMARY KEY,
      id TEXT NOT NULL UNIQUE,
      due_at INTEGER,
      json TEXT NOT NULL
    ) STRICT;
    CREATE INDEX cups_by_due ON cups (due_at) WHERE due_at IS NOT NULL;
    CREATE TABLE cup_entries (
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      cup_id TEXT NOT NULL,
      PRIMARY KEY (account_id, cup_id)
    ) STRICT, WITHOUT ROWID)",
                            R"(
    CREATE TABLE followed_cups (
      account_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
      cup_id TEXT NOT NULL
    ) STRICT, WITHOUT ROWID;
    INSERT OR REPLACE INTO followed_cups
      SELECT account_id, cup_id FROM cup_entries JOIN cups ON id = cup_id ORDER BY serial)",
                            // A cup followed before this was known has had its result shown at most once more.
                            "ALTER TABLE followed_cups ADD COLUMN result_shown INTEGER NOT NULL DEFAULT 0"});
}

void CupStore::Store(const Cup& cup) {
  // Updating in place keeps the serial, and with it the order that Latest relies on. An ended cup
  // gets a null due_at, which drops it from the index and from Due.
  database.Run(R"(
    INSERT INTO cups (id, due_at, json) VALUES (?, nullif(?, 0), ?)
    ON CONFLICT (id) DO UPDATE SET due_at = excluded.due_at, json = excluded.json)",
               cup.id, cup.IsLive() ? DueAt(cup) : 0, ToJson(cup));
}

void CupStore::NoteEntry(const std::string& cupId, const std::string& accountId) {
  // A second entry for the same account and cup breaks the primary key, so CupRoutes::Bid calls
  // this for a first bid only.
  database.Run("INSERT INTO cup_entries VALUES (?, ?)", accountId, cupId);
}

void CupStore::Follow(const std::string& accountId, const std::string& cupId) {
  // Replacing the row also clears result_shown, so following a cup again brings it back as the
  // current one.
  database.Run("INSERT OR REPLACE INTO followed_cups VALUES (?, ?, 0)", accountId, cupId);
}

void CupStore::NoteResultShown(const std::string& accountId, const Cup& cup) {
  if (!cup.IsLive()) {
    // Touches nothing if the player follows another cup; the last condition spares repeated polls
    // a write.
    database.Run("UPDATE followed_cups SET result_shown = 1 WHERE account_id = ? AND cup_id = ? AND NOT result_shown",
                 accountId, cup.id);
  }
}

Cup CupStore::Require(const std::string& cupId) const {
  auto cup = Read(database.Value<std::string>("SELECT json FROM cups WHERE id = ?", cupId));
  if (!cup) {
    throw Refusal(Status::NotFound, "cup_unknown", "Такого кубка нет.");
  }
  // The cup sits inside an optional, so without the move it would be copied on return.
  return std::move(*cup);
}

std::optional<Cup> CupStore::Latest() const {
  return Read(database.Value<std::string>("SELECT json FROM cups ORDER BY serial DESC LIMIT 1"));
}

std::optional<Cup> CupStore::FollowedBy(const std::string& accountId) const {
  return Read(database.Value<std::string>(
      "SELECT json FROM cups JOIN followed_cups ON cup_id = id WHERE account_id = ? AND NOT result_shown", accountId));
}

std::optional<Cup> CupStore::Due(std::int64_t now) const {
  // A null due_at never satisfies the comparison, so ended cups are left out.
  return Read(database.Value<std::string>("SELECT json FROM cups WHERE due_at <= ?", now));
}

std::vector<std::string> CupStore::EnteredBy(const std::string& accountId) const {
  return database.Values<std::string>("SELECT cup_id FROM cup_entries WHERE account_id = ?", accountId);
}

}  // namespace Vusk::Server::Cups
