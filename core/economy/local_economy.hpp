// The rules of the wallet, the daily gift and the cosmetics.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/economy/economy_state.hpp"

namespace Vusk::Core {

/// Every rule repairs the record first, and none saves it. Instants are Unix milliseconds.
class LocalEconomy {
 public:
  static constexpr int CycleDays = 7;
  /// Day d of the cycle pays d hints and these coins.
  static constexpr std::array<int, CycleDays> CoinRewards = {100, 0, 250, 0, 500, 0, 1000};

  [[nodiscard]] static std::vector<CosmeticItem> Catalog();
  [[nodiscard]] static std::vector<HintPack> HintPacks();

  /// The repaired record; with no argument, that of a new player.
  [[nodiscard]] static EconomyState Normalize(EconomyState state = {});
  /// Fills in the daily gift as it stands at the instant, and returns the same record.
  static EconomyState& View(EconomyState& state, std::int64_t now);
  /// Pays the day's gift; nothing when it has been claimed.
  static std::optional<DailyReward> Claim(EconomyState& state, std::int64_t now);

  static bool SpendHint(EconomyState& state);
  /// False unless the cosmetic is owned.
  static bool Equip(EconomyState& state, std::string_view id);
  /// Pays a campaign level's first-clear coins once; returns the coins paid.
  static int AwardLevel(EconomyState& state, int levelId);
  /// Marks the levels as paid without paying.
  static void BaselineLevels(EconomyState& state, const std::vector<int>& levelIds);

  /// Adds to the wallet, holding each balance within 0 to MaxBalance.
  static void Credit(WalletBalance& wallet, int coins, int hints);
};

}  // namespace Vusk::Core
