/*
 * Stores notifications as JSON rows whose id is a digest of account and occasion, so that sending
 * one and later ending its action find the same row with no id passed between them. The read time
 * has a column of its own and is merged into the item when the inbox is viewed, so marking as read
 * leaves the JSON alone. The constructor migrates the table that the other methods query.
 */
#include "server/inbox/inbox.hpp"

#include <utility>

#include "base/digest.hpp"
#include "base/text.hpp"
#include "server/server_time.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server {
namespace {

// The game rejects a whole inbox for one text that is longer.
constexpr std::size_t MaxTitleLength = 160;
constexpr std::size_t MaxBodyLength = 2000;

// The id is derived, not random: the same account and occasion give the same digest, and the
// UNIQUE column then turns a repeat into a conflict.
std::string NotificationId(const std::string& accountId, std::string_view occasion) {
  return Sha256Hex(accountId + ":" + std::string(occasion));
}

}  // namespace

Inbox::Inbox(Database& storage, const ServerTime& serverTime) : database(storage), time(serverTime) {
  database.Migrate("inbox", {R"(
    CREATE TABLE notifications (
      serial INTEGER PRIMARY KEY,
      id TEXT NOT NULL UNIQUE,
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      json TEXT NOT NULL,
      read_at INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX notifications_by_account ON notifications (account_id))"});
}

std::string Inbox::Send(const std::string& accountId, std::string_view occasion,
                        Networking::PlayerNotification notification) {
  notification.id = NotificationId(accountId, occasion);
  notification.title = TruncateUtf16(notification.title, MaxTitleLength);
  notification.body = TruncateUtf16(notification.body, MaxBodyLength);
  notification.createdAt = time.Now();
  // On a conflict the stored row stays as it was, with its text, creation time and read state. The
  // returned id is right in both cases.
  database.Run("INSERT INTO notifications (id, account_id, json) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
               notification.id, accountId, ToJson(notification));
  // Keeps the newest rows of the account. SQLite takes an OFFSET only after a LIMIT, and -1 means
  // no limit. With serials 1 to 5 and a maximum of 3, the offset skips 5, 4 and 3, and rows 2 and
  // 1 are deleted.
  database.Run(R"(
    DELETE FROM notifications WHERE serial IN (
      SELECT serial FROM notifications WHERE account_id = ? ORDER BY serial DESC LIMIT -1 OFFSET ?))",
               accountId, Networking::MaxNotifications);
  return notification.id;
}

void Inbox::EndAction(const std::string& accountId, std::string_view occasion) {
  const std::string id = NotificationId(accountId, occasion);
  const std::int64_t now = time.Now();
  for (const std::string& json : database.Values<std::string>("SELECT json FROM notifications WHERE id = ?", id)) {
    auto item = FromStored<Networking::PlayerNotification>(json);
    // An expiresAt of 0 sets no deadline, so such an action is still ended here. One whose
    // deadline has passed keeps its earlier time.
    if (!item.action || (item.action->expiresAt > 0 && item.action->expiresAt <= now)) {
      continue;
    }
    item.action->expiresAt = now;
    database.Run("UPDATE notifications SET json = ? WHERE id = ?", ToJson(item), id);
  }
}

void Inbox::MarkRead(const std::string& accountId, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // The condition on read_at keeps the first reading time when an id is sent again.
    database.Run("UPDATE notifications SET read_at = ? WHERE id = ? AND account_id = ? AND read_at = 0", time.Now(), id,
                 accountId);
  }
}

Networking::NotificationSnapshot Inbox::View(const std::string& accountId) const {
  Networking::NotificationSnapshot snapshot{.serverNow = time.Now()};
  for (const auto& [json, readAt] : database.Rows<std::string, std::int64_t>(
           "SELECT json, read_at FROM notifications WHERE account_id = ? ORDER BY serial DESC", accountId)) {
    auto item = FromStored<Networking::PlayerNotification>(json);
    item.readAt = readAt;
    if (readAt == 0) {
      ++snapshot.unreadCount;
      // An unread cup notification counts here and in unreadCount.
      snapshot.pendingCupAlerts += item.category.starts_with("cup_") ? 1 : 0;
    }
    snapshot.items.push_back(std::move(item));
  }
  return snapshot;
}

}  // namespace Vusk::Server
