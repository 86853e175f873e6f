// Medals: the counters they measure, the policy that sets their tiers, and a player's progress towards each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::Core {

/// Counters over a whole profile.
struct ProgressStats {
  int completed = 0;
  int perfect = 0;
  int totalStars = 0;
  int clean = 0;
  int ice = 0;
  int chains = 0;
  int pull = 0;
  int marked = 0;
  int large = 0;
  int daily = 0;
  int coop = 0;
  int duel = 0;

  /// The counter of that name; 0 when there is none.
  [[nodiscard]] int Value(std::string_view key) const;

  VUSK_FIELDS(completed, perfect, totalStars, clean, ice, chains, pull, marked, large, daily, coop, duel)
  bool operator==(const ProgressStats&) const = default;
};

namespace TierName {
inline constexpr const char* Bronze = "bronze";
inline constexpr const char* Silver = "silver";
inline constexpr const char* Gold = "gold";
inline constexpr const char* Platinum = "platinum";
}  // namespace TierName

/// One tier of a medal with the player's progress; cup medals come from the server in the same form.
struct MedalProgress {
  std::string id;
  std::string category;
  std::string title;
  std::string description;
  std::string icon;
  std::string tier;
  std::int64_t value = 0;
  std::int64_t target = 0;
  int tierIndex = 0;
  int tierCount = 0;
  bool earned = false;
  /// The first tier of its category that is not earned.
  bool next = false;

  VUSK_FIELDS(id, category, title, description, icon, tier, value, target, tierIndex, tierCount, earned, next)
  bool operator==(const MedalProgress&) const = default;
};

struct MedalTier {
  std::string id;
  std::string tier;
  int target = 0;

  VUSK_FIELDS(id, tier, target)
};

struct MedalCategory {
  std::string id;
  /// The name of a ProgressStats counter.
  std::string key;
  std::string title;
  std::string description;
  std::string icon;
  std::vector<MedalTier> tiers;

  VUSK_FIELDS(id, key, title, description, icon, tiers)
};

struct MedalPolicy {
  static constexpr const char* ResourceName = "vusk-policy";

  std::vector<MedalCategory> medals;

  /// Reads the text of the packaged resource: no medals when that is missing, std::invalid_argument when it is broken.
  [[nodiscard]] static MedalPolicy Load(const std::optional<std::string>& resource);

  VUSK_FIELDS(medals)
};

/// Every tier of the category, for a counter that stands at the value.
[[nodiscard]] std::vector<MedalProgress> MedalsFor(const MedalCategory& category, std::int64_t value);
/// Every tier of every category.
[[nodiscard]] std::vector<MedalProgress> MedalsFor(const MedalPolicy& policy, const ProgressStats& stats);

}  // namespace Vusk::Core
