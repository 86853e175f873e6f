/*
 * Checks daily quests and claim receipts against fixed rules, both relying on one closed set of
 * quest ids.
 */
#include "account/quests/quest_rules.hpp"

#include <algorithm>

#include "account/wallet/wallet_rules.hpp"
#include "base/lists.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Networking {
namespace {

constexpr int QuestsVersion = 1;
constexpr int QuestsPerDay = 3;

// Progress may reach the target but not pass it: 5 of 5 is valid, 6 of 5 is not.
bool ValidItem(const Core::DailyQuestItem& item) {
  return ValidQuestId(item.id) && item.target > 0 && item.progress >= 0 && item.progress <= item.target &&
         item.reward.coins >= 0 && item.reward.hints >= 0;
}

}  // namespace

bool ValidQuestId(std::string_view id) {
  return IsOneOf(id, {Core::QuestId::CampaignStars, Core::QuestId::HumanRace, Core::QuestId::PerfectStreak});
}

// Three items with distinct ids from a set of three mean that each known quest appears exactly
// once.
bool ValidQuests(const Core::DailyQuestSnapshot& value) {
  return value.version == QuestsVersion && Core::ProgressStore::IsISODate(value.date) && value.resetAt > 0 &&
         Count(value.items) == QuestsPerDay && std::ranges::all_of(value.items, ValidItem) &&
         AllDistinct(value.items, &Core::DailyQuestItem::id);
}

// A reward equal to a default QuestReward is refused, even when each amount is valid on its own.
bool ValidQuestClaimReceipt(const QuestClaimReceipt& receipt, std::string_view expectedDate,
                            std::string_view expectedId) {
  return receipt.claimed && receipt.date == expectedDate && Core::ProgressStore::IsISODate(receipt.date) &&
         receipt.questId == expectedId && ValidQuestId(receipt.questId) && ValidAmount(receipt.reward.coins) &&
         ValidAmount(receipt.reward.hints) && receipt.reward != Core::QuestReward{};
}

}  // namespace Vusk::Networking
