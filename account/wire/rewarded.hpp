// Rewarded videos: whether they are offered, the attempt issued for each, and its reward.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/wire/replay_action.hpp"
#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

namespace RewardedPurpose {
inline constexpr const char* Daily = "daily";
inline constexpr const char* Hint = "hint";
}  // namespace RewardedPurpose

inline constexpr int HintRewardedSlot = 2090669;
inline constexpr int DailyRewardedSlot = 2090672;
inline constexpr int DailyRewardedCoins = 50;
/// The server takes the game's word that a video was watched.
inline constexpr const char* RewardedTrust = "client_sdk";

inline int RewardedSlotOf(std::string_view purpose) {
  return purpose == RewardedPurpose::Hint ? HintRewardedSlot : DailyRewardedSlot;
}

struct RewardedAdsState {
  bool enabled = false;
  bool dailyClaimable = false;
  std::string trust;
  std::string date;
  std::int64_t nextClaimAt = 0;
  std::int64_t serverNow = 0;
  VUSK_FIELDS(enabled, dailyClaimable, trust, date, nextClaimAt, serverNow)
};

struct RewardedBegin {
  std::string requestId;
  std::string purpose;
  std::string runId;
  std::vector<ReplayAction> actions;
  VUSK_FIELDS(requestId, purpose, runId, actions)
};

struct RewardedAttempt {
  std::string id;
  std::string requestId;
  std::string purpose;
  int slotId = 0;
  std::int64_t expiresAt = 0;
  VUSK_FIELDS(id, requestId, purpose, slotId, expiresAt)
};

/// The reply to a status, attempt or cancel request.
struct RewardedEnvelope {
  std::optional<RewardedAdsState> ads;
  std::optional<RewardedAttempt> attempt;
  VUSK_FIELDS(ads, attempt)
};

/// The body that confirms or cancels an attempt.
struct RewardedCompletion {
  std::string attemptId;
  VUSK_FIELDS(attemptId)
};

struct RewardedResult {
  std::string attemptId;
  std::string purpose;
  std::string requestId;
  int coins = 0;
  int chipId = -1;
  int used = 0;
  int remaining = 0;
  bool alreadyClaimed = false;
  Core::WalletBalance wallet;
  std::optional<Core::EconomyState> economy;
  std::optional<RewardedAdsState> ads;
  VUSK_FIELDS(attemptId, purpose, requestId, coins, chipId, used, remaining, alreadyClaimed, wallet, economy, ads)
};

}  // namespace Vusk::Networking
