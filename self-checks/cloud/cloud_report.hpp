// What the cloud scenario has seen: each flag is set when its rule has passed.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::QA {

/// The campaign levels that the guest brings along.
inline constexpr int ImportedLevels = 50;
/// The one that the account then plays.
inline constexpr int PlayedLevel = ImportedLevels + 1;

struct CloudReport {
  bool passed = false;
  bool registered = false;
  bool guestImported = false;
  bool duplicateImportBlocked = false;
  bool expeditionGatesVerified = false;
  bool hintPackBought = false;
  bool rewardClaimed = false;
  bool rewardDuplicateBlocked = false;
  bool hintCancelFree = false;
  bool hintSpent = false;
  bool unownedEquipBlocked = false;
  bool replayVerified = false;
  bool repeatNoAward = false;
  bool loginRestored = false;
  bool starsRanked = false;
  bool authoritativeDaily = false;
  bool rankedWaitingHidden = false;
  bool leaveCancelled = false;
  bool questRewardsAnimated = false;
  std::string accountId;
  std::string username;
  /// When the run began.
  std::string checkedAt;
  int levelId = PlayedLevel;
  /// Of that level, as the server verified them.
  int moves = 0;
  int imported = ImportedLevels;
  int completed = 0;
  int stars = 0;
  int finalCoins = 0;
  int finalHints = 0;
  int totalClaims = 0;

  VUSK_FIELDS(passed, registered, guestImported, duplicateImportBlocked, expeditionGatesVerified, hintPackBought,
              rewardClaimed, rewardDuplicateBlocked, hintCancelFree, hintSpent, unownedEquipBlocked, replayVerified,
              repeatNoAward, loginRestored, starsRanked, authoritativeDaily, rankedWaitingHidden, leaveCancelled,
              questRewardsAnimated, accountId, username, checkedAt, levelId, moves, imported, completed, stars,
              finalCoins, finalHints, totalClaims)
};

}  // namespace Vusk::QA
