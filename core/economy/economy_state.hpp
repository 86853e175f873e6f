// One player's wallet, daily gift and cosmetics: kept in a guest's save, and sent by the server for an account.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::Core {

/// The most coins, and the most hints, that a wallet holds.
inline constexpr int MaxBalance = 1000000000;

namespace CosmeticSlot {
inline constexpr const char* Chip = "chip";
inline constexpr const char* Ring = "ring";
inline constexpr const char* Shape = "shape";
}  // namespace CosmeticSlot

namespace CosmeticId {
inline constexpr const char* ChipClassic = "chip_classic";
inline constexpr const char* ChipPulse = "chip_pulse";
inline constexpr const char* ChipAurora = "chip_aurora";
inline constexpr const char* ChipSolar = "chip_solar";
inline constexpr const char* ChipVoid = "chip_void";
inline constexpr const char* RingClassic = "ring_classic";
inline constexpr const char* RingVolcano = "ring_volcano";
inline constexpr const char* RingStarlight = "ring_starlight";
inline constexpr const char* RingSupernova = "ring_supernova";
inline constexpr const char* RingStorm = "ring_storm";
inline constexpr const char* ShapeClassic = "shape_classic";
inline constexpr const char* ShapeNotched = "shape_notched";
inline constexpr const char* ShapeHex = "shape_hex";
inline constexpr const char* ShapePebble = "shape_pebble";
inline constexpr const char* ShapeBloom = "shape_bloom";
inline constexpr const char* ShapeSquircle = "shape_squircle";
}  // namespace CosmeticId

namespace Rarity {
inline constexpr const char* Common = "common";
inline constexpr const char* Rare = "rare";
inline constexpr const char* Epic = "epic";
}  // namespace Rarity

struct WalletBalance {
  int coins = 0;
  int hints = 0;

  VUSK_FIELDS(coins, hints)
  bool operator==(const WalletBalance&) const = default;
};

struct DailyReward {
  int day = 0;
  int hints = 0;
  int coins = 0;

  VUSK_FIELDS(day, hints, coins)
  bool operator==(const DailyReward&) const = default;
};

struct DailyRewardState {
  /// The game's day at `serverNow`.
  std::string date;
  std::string lastClaimDate;
  bool claimable = false;
  /// The day of the cycle, 1 to 7, that the next claim pays.
  int day = 1;
  int totalClaims = 0;
  /// The next game midnight.
  std::int64_t nextClaimAt = 0;
  std::int64_t serverNow = 0;
  std::vector<DailyReward> rewards;

  VUSK_FIELDS(date, lastClaimDate, claimable, day, totalClaims, nextClaimAt, serverNow, rewards)
};

struct EquippedCosmetics {
  std::string chip = CosmeticId::ChipClassic;
  std::string ring = CosmeticId::RingClassic;
  std::string shape = CosmeticId::ShapeClassic;

  VUSK_FIELDS(chip, ring, shape)
  bool operator==(const EquippedCosmetics&) const = default;
};

struct CosmeticItem {
  std::string id;
  std::string slot;
  std::string title;
  std::string description;
  /// Only shapes have one.
  std::string rarity;
  int price = 0;

  VUSK_FIELDS(id, slot, title, description, rarity, price)
};

struct HintPack {
  std::string id;
  std::string title;
  int hints = 0;
  int price = 0;

  VUSK_FIELDS(id, title, hints, price)
};

struct MilestonePrize {
  int hints = 5;
  int coins = 50;

  VUSK_FIELDS(hints, coins)
};

/// Filled by the server; the local rules only keep it.
struct CampaignMilestones {
  int completed = 0;
  int awardedCount = 0;
  int nextAt = 25;
  int step = 25;
  MilestonePrize reward;

  VUSK_FIELDS(completed, awardedCount, nextAt, step, reward)
};

inline constexpr int FirstClearCoins = 5;

/// Filled by the server; the local rules only keep it.
struct CampaignRewards {
  int completed = 0;
  int rewardedCount = 0;
  int coinsPerClear = FirstClearCoins;

  VUSK_FIELDS(completed, rewardedCount, coinsPerClear)
};

struct EconomyState {
  WalletBalance wallet;
  DailyRewardState daily;
  std::vector<std::string> owned;
  EquippedCosmetics equipped;
  std::vector<CosmeticItem> catalog;
  int campaignMilestonesAwarded = 0;
  CampaignMilestones campaignMilestones;
  /// The campaign levels whose first-clear coins are paid.
  std::vector<int> campaignCoinLevels;
  std::vector<HintPack> hintPacks;
  CampaignRewards campaignRewards;

  VUSK_FIELDS(wallet, daily, owned, equipped, catalog, campaignMilestonesAwarded, campaignMilestones,
              campaignCoinLevels, hintPacks, campaignRewards)
};

}  // namespace Vusk::Core
