/*
 * Keeps a capped list of finished games for each account and serves it in pages. The serial that
 * SQLite gives a row orders the games, becomes the item's id and is the cursor. Adding a game also
 * trims the account's oldest rows, so reading never meets more than the cap.
 */
#include "server/standings/history.hpp"

#include <limits>

#include "base/lists.hpp"
#include "base/text.hpp"
#include "server/http/refusal.hpp"
#include "server/server_time.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server {

History::History(Database& storage, const ServerTime& serverTime) : database(storage), time(serverTime) {
  database.Migrate("history", {R"(
    CREATE TABLE history (
      serial INTEGER PRIMARY KEY,
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      mode TEXT NOT NULL,
      json TEXT NOT NULL
    ) STRICT;
    CREATE INDEX history_by_account ON history (account_id))"});
}

void History::Add(const std::string& accountId, Networking::PlayerHistoryItem item) {
  if (item.finishedAt == 0) {
    item.finishedAt = time.Now();
  }
  database.Run("INSERT INTO history (account_id, mode, json) VALUES (?, ?, ?)", accountId, item.mode, ToJson(item));
  // LIMIT -1 means no limit, so the subquery skips the newest MaxHistoryItems rows and yields all
  // older ones.
  database.Run(R"(
    DELETE FROM history WHERE serial IN (
      SELECT serial FROM history WHERE account_id = ? ORDER BY serial DESC LIMIT -1 OFFSET ?))",
               accountId, Networking::MaxHistoryItems);
}

Networking::PlayerHistoryPage History::Page(const std::string& accountId, const std::string& mode, int limit,
                                            std::string_view cursor) const {
  const auto before = cursor.empty() ? std::numeric_limits<std::int64_t>::max() : ParseInteger(cursor);
  if (!before) {
    throw InvalidRequest();
  }
  // Reads the rows before the cursor too, because the total counts the whole mode.
  const auto rows = database.Rows<std::int64_t, std::string>(
      "SELECT serial, json FROM history WHERE account_id = ? AND (? OR mode = ?) ORDER BY serial DESC", accountId,
      mode == AllModes, mode);

  Networking::PlayerHistoryPage page{.serverNow = time.Now(), .mode = mode, .total = Count(rows)};
  for (const auto& [serial, json] : rows) {
    if (serial >= *before) {
      continue;
    }
    // Checked before adding, so a cursor appears only when an older game remains. Serials 9, 7, 4
    // with limit 2 give 9 and 7 with cursor "7", then 4 with none. The limit must be at least 1,
    // or back() would read an empty list.
    if (Count(page.items) == limit) {
      page.nextCursor = page.items.back().id;
      break;
    }
    page.items.push_back(FromStored<Networking::PlayerHistoryItem>(json));
    page.items.back().id = std::to_string(serial);
  }
  return page;
}

}  // namespace Vusk::Server
