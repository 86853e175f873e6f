/*
 * Checks a parsed inbox item by item (heading, reward, action) and then as a whole (size, distinct
 * ids, unread count). The checks only read the snapshot and give a single yes or no.
 */
#include "account/inbox/inbox_rules.hpp"

#include <algorithm>

#include "account/wallet/wallet_rules.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"

namespace Vusk::Networking {
namespace {

constexpr std::size_t IdDigits = 64;
constexpr std::size_t MaxTitleLength = 160;
constexpr std::size_t MaxBodyLength = 2000;
constexpr std::size_t MaxItemIdLength = 80;

bool ValidHeading(const PlayerNotification& item) {
  // Ids must be lower case, so one id cannot appear in two spellings and slip past the test for
  // duplicates.
  return IsHexDigits(item.id, IdDigits) && item.id == ToLower(item.id) &&
         IsOneOf(item.type, {NotificationType::Grant, NotificationType::Event, NotificationType::Invite}) &&
         !item.title.empty() && Utf16Length(item.title) <= MaxTitleLength && Utf16Length(item.body) <= MaxBodyLength &&
         item.createdAt > 0 && item.readAt >= 0;
}

bool ValidReward(const PlayerNotification& item) {
  // A missing reward and one with an empty kind count alike as no reward, which is refused only
  // for a grant.
  if (!item.reward || item.reward->kind.empty()) {
    return item.type != NotificationType::Grant;
  }
  const NotificationReward& reward = *item.reward;
  if (reward.kind == "cosmetic") {
    return reward.amount == 1 && !reward.itemId.empty() && Utf16Length(reward.itemId) <= MaxItemIdLength;
  }
  return IsOneOf(reward.kind, {"coins", "hints"}) && reward.amount > 0 && ValidAmount(reward.amount);
}

bool ValidAction(const std::optional<NotificationAction>& action, const RoomCodeCheck& validRoomCode) {
  // The room code and expiry are examined only for a room action. The expiry must be positive but
  // is not compared with the server's time.
  return !action || IsOneOf(action->kind, {"", "weekly"}) ||
         (action->kind == "room" && action->expiresAt > 0 && validRoomCode(action->roomCode));
}

}  // namespace

bool ValidNotificationSnapshot(const NotificationSnapshot& value, const RoomCodeCheck& validRoomCode) {
  const auto validItem = [&](const PlayerNotification& item) {
    return ValidHeading(item) && ValidReward(item) && ValidAction(item.action, validRoomCode);
  };
  return Count(value.items) <= MaxNotifications && value.serverNow > 0 && std::ranges::all_of(value.items, validItem) &&
         AllDistinct(value.items, &PlayerNotification::id) &&
         std::ranges::count(value.items, 0, &PlayerNotification::readAt) == value.unreadCount;
}

}  // namespace Vusk::Networking
