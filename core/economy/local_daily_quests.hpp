// The rules of the three daily quests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/economy/daily_quest_records.hpp"
#include "core/economy/economy_state.hpp"
#include "core/progress/guest_replay.hpp"

namespace Vusk::Core {

/// No rule saves. Instants are Unix milliseconds.
class LocalDailyQuests {
 public:
  static constexpr int StarsTarget = 15;
  static constexpr int RacesTarget = 1;
  static constexpr int StreakTarget = 3;

  /// The progress for the instant's game day: an earlier day's is replaced. Store it back before recording into it.
  [[nodiscard]] static LocalDailyQuestProgress Normalize(LocalDailyQuestProgress progress, std::int64_t now);
  [[nodiscard]] static DailyQuestSnapshot View(const LocalDailyQuestProgress& progress, std::int64_t now);

  /// Counts a solved campaign level. `cleanPerfect` is a result within par with no hint and no undo.
  static void Campaign(LocalDailyQuestProgress& progress, int levelId, int stars, int previousBestStars,
                       bool cleanPerfect);
  /// Leaving a campaign level after acting on it breaks an unfinished streak; true when it did.
  static bool AbandonCampaign(LocalDailyQuestProgress& progress, int moves, bool usedHint, bool pure,
                              std::span<const GuestAction> journal = {});

  /// Pays a complete quest once; nothing when it cannot be claimed or the wallet has no room for the reward.
  static std::optional<QuestReward> Claim(LocalDailyQuestProgress& progress, EconomyState& economy, std::string_view id,
                                          std::int64_t now);
};

}  // namespace Vusk::Core
