/*
 * Keeps one record of counters for a game day and derives everything shown from it. Normalize
 * brings a record to the current day, View turns the normalized copy into items, and Claim decides
 * on that view before it changes the record and the wallet. Campaign and AbandonCampaign write
 * straight into the record without looking at its date, so it has to be normalized beforehand.
 */
#include "core/economy/local_daily_quests.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/date.hpp"
#include "base/lists.hpp"
#include "core/economy/local_economy.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Core {
namespace {

struct Quest {
  const char* id;
  const char* title;
  const char* description;
  // Names the counter in the record that this quest reads, so that one loop can clamp or show the
  // quests without a case for each.
  int LocalDailyQuestProgress::* counter;
  int target;
  QuestReward reward;
};

constexpr std::array<Quest, 3> Quests = {{
    {.id = QuestId::CampaignStars,
     .title = "15 новых звёзд",
     .description = "Улучши лучшие результаты кампании на 15 звёзд. Повтор прежнего результата не считается.",
     .counter = &LocalDailyQuestProgress::campaignStars,
     .target = LocalDailyQuests::StarsTarget,
     .reward = {.coins = 30, .hints = 1}},
    {.id = QuestId::HumanRace,
     .title = "Гонка с человеком",
     .description = "Оба игрока должны пройти все 12 полей. Бот, выход и незавершённая партия не считаются.",
     .counter = &LocalDailyQuestProgress::humanRaces,
     .target = LocalDailyQuests::RacesTarget,
     .reward = {.hints = 1}},
    {.id = QuestId::PerfectStreak,
     .title = "Три точных решения подряд",
     .description = "Реши 3 разных уровня кампании подряд за ориентир без подсказок и отмены. "
                    "Неточное решение прерывает серию; повтор уровня начинает новую.",
     .counter = &LocalDailyQuestProgress::perfectStreak,
     .target = LocalDailyQuests::StreakTarget,
     .reward = {.coins = 90}},
}};

DailyQuestItem ItemOf(const Quest& quest, const LocalDailyQuestProgress& progress) {
  const int value = progress.*quest.counter;
  return {.id = quest.id,
          .title = quest.title,
          .description = quest.description,
          .target = quest.target,
          .progress = value,
          .complete = value >= quest.target,
          .claimed = Contains(progress.claimed, quest.id),
          .reward = quest.reward};
}

void ClearStreak(LocalDailyQuestProgress& progress) {
  progress.perfectStreak = 0;
  progress.streakLevels.clear();
}

// Entries of other types do not count as having played the level.
bool IsPlayerAction(const GuestAction& action) {
  return IsOneOf(action.type, {ActionType::Move, ActionType::Undo, ActionType::Hint, ActionType::Reset});
}

// Subtracts from the limit instead of adding to the balance, so the test cannot overflow. For a
// reward of 30 coins, a wallet of 999,999,970 still has room and one of 999,999,971 has not.
bool HasRoomFor(const WalletBalance& wallet, const QuestReward& reward) {
  return wallet.coins <= MaxBalance - reward.coins && wallet.hints <= MaxBalance - reward.hints;
}

}  // namespace

LocalDailyQuestProgress LocalDailyQuests::Normalize(LocalDailyQuestProgress progress, std::int64_t now) {
  // A later date is kept, so that setting the clock back does not offer the rewards again.
  if (std::string today = ProgressStore::MoscowDate(now);
      !ProgressStore::IsISODate(progress.date) || today > progress.date) {
    // Everything but the date falls back to its default, so the claims and the streak end with the
    // old day too. A date that is not in ISO form is treated the same way.
    return {.date = std::move(today)};
  }
  for (const Quest& quest : Quests) {
    // Holds stored counters within 0 and the target: 40 stars read as 15, and -2 as 0.
    progress.*quest.counter = std::clamp(progress.*quest.counter, 0, quest.target);
  }
  return progress;
}

DailyQuestSnapshot LocalDailyQuests::View(const LocalDailyQuestProgress& progress, std::int64_t now) {
  const LocalDailyQuestProgress current = Normalize(progress, now);
  // The reset is counted from the record's date and not from the clock. If the clock was set back
  // and a later date was kept, the reset is the end of that later day.
  DailyQuestSnapshot view{.date = current.date,
                          .resetAt = Date::Parse(current.date).value().GameDayStart() + MillisPerDay,
                          .serverTime = now};
  for (const Quest& quest : Quests) {
    view.items.push_back(ItemOf(quest, current));
  }
  return view;
}

void LocalDailyQuests::Campaign(LocalDailyQuestProgress& progress, int levelId, int stars, int previousBestStars,
                                bool cleanPerfect) {
  // Only the gain over the previous best counts: going from 1 star to 3 adds 2, and from 3 to 2
  // adds 0. At 14 stars, a gain of 3 stops at the target of 15.
  const std::int64_t newStars = std::max(stars - previousBestStars, 0);
  progress.campaignStars = static_cast<int>(std::min<std::int64_t>(progress.campaignStars + newStars, StarsTarget));

  // A finished streak is frozen, so a later inexact result cannot take the quest away before it is
  // claimed.
  if (progress.perfectStreak >= StreakTarget) {
    return;
  }
  // A repeated level clears the list and is then added below as the start of a new streak: after
  // levels 7 and 8, solving 7 again leaves only 7 and a streak of 1. An inexact result clears the
  // list and adds nothing.
  if (!cleanPerfect || Contains(progress.streakLevels, levelId)) {
    ClearStreak(progress);
  }
  if (cleanPerfect) {
    progress.streakLevels.push_back(levelId);
    progress.perfectStreak = std::min(Count(progress.streakLevels), StreakTarget);
  }
}

bool LocalDailyQuests::AbandonCampaign(LocalDailyQuestProgress& progress, int moves, bool usedHint, bool pure,
                                       std::span<const GuestAction> journal) {
  const bool unfinished = progress.perfectStreak > 0 && progress.perfectStreak < StreakTarget;
  // One sign of play is enough. The journal is searched only when the counters and flags show
  // none.
  const bool acted = moves > 0 || usedHint || !pure || std::ranges::any_of(journal, IsPlayerAction);
  if (!unfinished || !acted) {
    return false;
  }
  ClearStreak(progress);
  return true;
}

std::optional<QuestReward> LocalDailyQuests::Claim(LocalDailyQuestProgress& progress, EconomyState& economy,
                                                   std::string_view id, std::int64_t now) {
  // A record from an earlier day appears here with zero counters, so no quest is complete and the
  // call ends before anything is written into the outdated record.
  const DailyQuestSnapshot view = View(progress, now);
  const DailyQuestItem* quest = FindBy(view.items, &DailyQuestItem::id, id);
  if (quest == nullptr || !quest->complete || quest->claimed) {
    return std::nullopt;
  }
  economy = LocalEconomy::Normalize(std::move(economy));
  // Credit would cut the sum off at the limit, so without this test the quest would be marked as
  // claimed while part of its reward was lost. A refused quest stays claimable.
  if (!HasRoomFor(economy.wallet, quest->reward)) {
    return std::nullopt;
  }
  progress.claimed.push_back(quest->id);
  LocalEconomy::Credit(economy.wallet, quest->reward.coins, quest->reward.hints);
  return quest->reward;
}

}  // namespace Vusk::Core
