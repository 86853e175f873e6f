/*
 * Applies the shared daily quest rules to progress stored for each account. The methods start from
 * Today, which loads the record and normalizes it to the current time; those that change progress
 * store it back whole. A claim also pays through the ledger.
 */
#include "server/quests/quests.hpp"

#include "base/lists.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "server/http/refusal.hpp"
#include "server/server_time.hpp"
#include "server/wallet/ledger.hpp"

namespace Vusk::Server {

using Core::LocalDailyQuests;

Core::DailyQuestSnapshot Quests::View(const std::string& accountId) const {
  return LocalDailyQuests::View(Today(accountId), time.Now());
}

void Quests::CountCampaignLevel(const std::string& accountId, int levelId, int stars, int previousStars,
                                bool cleanPerfect) {
  auto progress = Today(accountId);
  LocalDailyQuests::Campaign(progress, levelId, stars, previousStars, cleanPerfect);
  records.Store(accountId, progress);
}

void Quests::BreakStreak(const std::string& accountId) {
  auto progress = Today(accountId);
  // The rules tell whether abandoning changed anything, and an unchanged record is not written.
  if (LocalDailyQuests::AbandonCampaign(progress, /*moves=*/0, /*usedHint=*/false, /*pure=*/false)) {
    records.Store(accountId, progress);
  }
}

void Quests::CountHumanRace(const std::string& accountId) {
  auto progress = Today(accountId);
  // Set to the target and not counted up: one race is enough, and further ones leave the same
  // value.
  progress.humanRaces = LocalDailyQuests::RacesTarget;
  records.Store(accountId, progress);
}

Networking::QuestClaimReceipt Quests::Claim(const std::string& accountId, const std::string& date,
                                            const std::string& questId) {
  auto progress = Today(accountId);
  const Core::DailyQuestSnapshot quests = LocalDailyQuests::View(progress, time.Now());
  // The pointer leads into `quests`, which must stay alive until the receipt is built. The search
  // covers today's quests, so an id that is not among them is unknown whatever date was sent.
  const auto* quest = FindBy(quests.items, &Core::DailyQuestItem::id, questId);
  if (quest == nullptr) {
    throw Refusal(Status::NotFound, "quest_unknown", "Такого задания нет.");
  }
  if (date != quests.date) {
    throw Refusal(Status::Conflict, "day_changed", "Задания этого дня уже закрыты.");
  }
  if (!quest->complete) {
    throw Refusal(Status::Conflict, "quest_incomplete", "Задание ещё не выполнено.");
  }
  // A repeated claim skips both the record and the payment, but still gets a receipt.
  if (!quest->claimed) {
    progress.claimed.push_back(questId);
    records.Store(accountId, progress);
    ledger.Reward(accountId, quest->reward.coins, quest->reward.hints, questId);
  }
  // The snapshot was taken before the claim was recorded, so alreadyClaimed is false on the first
  // claim and true on the next.
  return {.claimed = true, .alreadyClaimed = quest->claimed, .date = date, .questId = questId, .reward = quest->reward};
}

// The normalized progress is not stored here, so viewing writes nothing.
Core::LocalDailyQuestProgress Quests::Today(const std::string& accountId) const {
  return LocalDailyQuests::Normalize(records.Load(accountId), time.Now());
}

}  // namespace Vusk::Server
