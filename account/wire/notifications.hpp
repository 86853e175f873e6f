// An account's inbox.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/cup_funds.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

namespace NotificationType {
inline constexpr const char* Grant = "grant";
inline constexpr const char* Event = "event";
inline constexpr const char* Invite = "invite";
}  // namespace NotificationType

namespace NotificationCategory {
// These have matching optional parts in PlayerNotification: cupElimination, cupResult and
// cupSummary.
inline constexpr const char* CupElimination = "cup_elimination";
inline constexpr const char* CupResult = "cup_result";
inline constexpr const char* CupSummary = "cup_summary";
}  // namespace NotificationCategory

/// The most items that an inbox holds.
inline constexpr int MaxNotifications = 100;

struct NotificationReward {
  /// "coins", "hints" or "cosmetic". Empty stands for no reward.
  std::string kind;
  std::string itemId;
  std::string title;
  int amount = 0;
  VUSK_FIELDS(kind, itemId, title, amount)
};

struct NotificationAction {
  /// "room" or "weekly". Empty stands for no action.
  std::string kind;
  std::string roomCode;
  std::int64_t expiresAt = 0;
  VUSK_FIELDS(kind, roomCode, expiresAt)
};

struct CupNotificationResult {
  std::string cupId;
  std::string outcome;
  std::string championName;
  int place = 0;
  // A shared place is a range: 5 and 8 cover the four places 5, 6, 7 and 8.
  int placeFrom = 0;
  int placeTo = 0;
  int rulesVersion = 0;
  std::int64_t bid = 0;
  std::int64_t refund = 0;
  std::int64_t payout = 0;
  std::int64_t receivedCoins = 0;
  // Signed, so a loss can be below 0. It is a value of its own and is not derived here from bid,
  // refund and payout.
  std::int64_t net = 0;
  std::int64_t bank = 0;
  std::int64_t championFund = 0;
  std::int64_t spectatorFund = 0;
  CupFunds carryOut;
  bool isAiChampion = false;
  VUSK_FIELDS(cupId, outcome, championName, place, placeFrom, placeTo, rulesVersion, bid, refund, payout, receivedCoins,
              net, bank, championFund, spectatorFund, carryOut, isAiChampion)
};

// Covers several cups in one notice, so it has a count and a span of time instead of a cupId and a
// place.
struct CupNotificationSummary {
  int count = 0;
  std::int64_t bid = 0;
  std::int64_t refund = 0;
  std::int64_t payout = 0;
  std::int64_t receivedCoins = 0;
  std::int64_t net = 0;
  std::int64_t firstAt = 0;
  std::int64_t lastAt = 0;
  VUSK_FIELDS(count, bid, refund, payout, receivedCoins, net, firstAt, lastAt)
};

struct CupEliminationNotice {
  std::string cupId;
  std::string role;
  int stage = 0;
  VUSK_FIELDS(cupId, role, stage)
};

struct PlayerNotification {
  /// 64 lower-case hexadecimal digits.
  std::string id;
  std::string type;
  std::string category;
  std::string title;
  std::string body;
  std::int64_t createdAt = 0;
  /// 0 while unread.
  std::int64_t readAt = 0;
  // No reward has two forms, an absent value and a reward with an empty kind; test both. The same
  // goes for action.
  std::optional<NotificationReward> reward;
  std::optional<NotificationAction> action;
  // The category says which of the three cup parts to expect, but they are independent optionals,
  // so test the one you read.
  std::optional<CupNotificationResult> cupResult;
  std::optional<CupNotificationSummary> cupSummary;
  std::optional<CupEliminationNotice> cupElimination;
  VUSK_FIELDS(id, type, category, title, body, createdAt, readAt, reward, action, cupResult, cupSummary, cupElimination)
};

struct NotificationSnapshot {
  std::vector<PlayerNotification> items;
  // A number of its own: setting readAt on an item does not change it, so a local change must
  // update both.
  int unreadCount = 0;
  int pendingCupAlerts = 0;
  std::int64_t serverNow = 0;
  VUSK_FIELDS(items, unreadCount, pendingCupAlerts, serverNow)
};

// Takes values of PlayerNotification::id, several at a time.
struct NotificationRead {
  std::vector<std::string> ids;
  VUSK_FIELDS(ids)
};

}  // namespace Vusk::Networking
