// Everything that one save file holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.hpp"
#include "core/economy/daily_quest_records.hpp"
#include "core/economy/economy_state.hpp"
#include "core/progress/best_entry.hpp"
#include "core/progress/guest_replay.hpp"

namespace Vusk::Core {

inline constexpr int SaveVersion = 3;
inline constexpr const char* DefaultTheme = "paper";
inline constexpr const char* DefaultSkin = "coral";
inline constexpr const char* DefaultPlayerName = "Игрок";

/// The free hints used on one task.
struct HintEntry {
  /// A ProgressStore::TaskKey.
  std::string key;
  int count = 0;

  VUSK_FIELDS(key, count)
  bool operator==(const HintEntry&) const = default;
};

/// The template that a date was given, so that it stays the same while the player's mastery grows.
struct DailyChallenge {
  std::string date;
  std::string templateId;

  VUSK_FIELDS(date, templateId)
};

struct SaveData {
  int version = SaveVersion;
  std::string theme = DefaultTheme;
  std::string skin = DefaultSkin;
  bool sound = true;
  bool reducedMotion = false;
  bool haptics = true;
  std::string name = DefaultPlayerName;
  int lastSolo = 1;
  /// The campaign frontier.
  int level = 1;
  std::vector<BestEntry> best;
  /// The bests reached without a hint.
  std::vector<BestEntry> cleanBest;
  std::vector<DailyBestEntry> dailyBest;
  std::vector<HintEntry> hintsUsed;
  /// The dates of the solved daily challenges, ascending.
  std::vector<std::string> dailyDates;
  /// The daily challenge solved last.
  std::string dailyDate;
  std::optional<DailyChallenge> dailyChallenge;
  /// The rooms already counted, as mode + ":" + code.
  std::vector<std::string> roomAwards;
  int coopWins = 0;
  int duelWins = 0;
  EconomyState economy;
  LocalDailyQuestProgress dailyQuests;
  std::vector<GuestReplay> guestReplays;

  VUSK_FIELDS(version, theme, skin, sound, reducedMotion, haptics, name, lastSolo, level, best, cleanBest, dailyBest,
              hintsUsed, dailyDates, dailyDate, dailyChallenge, roomAwards, coopWins, duelWins, economy, dailyQuests,
              guestReplays)
};

}  // namespace Vusk::Core
