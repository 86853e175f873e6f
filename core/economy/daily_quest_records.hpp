// The daily quests: the progress that is stored, and the view that the screens show and the server sends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::Core {

namespace QuestId {
inline constexpr const char* CampaignStars = "campaign_stars";
inline constexpr const char* HumanRace = "human_race";
inline constexpr const char* PerfectStreak = "perfect_streak";
}  // namespace QuestId

struct LocalDailyQuestProgress {
  /// The game day that the counters belong to.
  std::string date;
  int campaignStars = 0;
  int humanRaces = 0;
  int perfectStreak = 0;
  std::vector<int> streakLevels;
  std::vector<std::string> claimed;
  /// The codes of the race rooms already counted.
  std::vector<std::string> raceRooms;

  VUSK_FIELDS(date, campaignStars, humanRaces, perfectStreak, streakLevels, claimed, raceRooms)
  bool operator==(const LocalDailyQuestProgress&) const = default;
};

struct QuestReward {
  int coins = 0;
  int hints = 0;

  VUSK_FIELDS(coins, hints)
  bool operator==(const QuestReward&) const = default;
};

struct DailyQuestItem {
  std::string id;
  std::string title;
  std::string description;
  int target = 0;
  int progress = 0;
  bool complete = false;
  bool claimed = false;
  QuestReward reward;

  VUSK_FIELDS(id, title, description, target, progress, complete, claimed, reward)
};

struct DailyQuestSnapshot {
  int version = 1;
  std::string date;
  std::int64_t resetAt = 0;
  std::int64_t serverTime = 0;
  std::vector<DailyQuestItem> items;

  VUSK_FIELDS(version, date, resetAt, serverTime, items)
};

}  // namespace Vusk::Core
