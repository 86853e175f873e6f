/*
 * Turns profile counters into medal progress under a policy read from JSON. Each category names a
 * counter by its key, Value looks it up, and the category's tiers are measured against that
 * number. The policy-wide MedalsFor joins the categories' results in policy order.
 */
#include "core/progress/medals.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "base/record.hpp"

namespace Vusk::Core {

// The keys of the policy are matched against these names, so a new counter needs a row here too;
// until then its medals would stand at 0.
int ProgressStats::Value(std::string_view key) const {
  const std::pair<std::string_view, int> counters[] = {
      {"completed", completed}, {"perfect", perfect}, {"totalStars", totalStars}, {"clean", clean}, {"ice", ice},
      {"chains", chains},       {"pull", pull},       {"marked", marked},         {"large", large}, {"daily", daily},
      {"coop", coop},           {"duel", duel},
  };
  for (const auto& [name, value] : counters) {
    if (name == key) {
      return value;
    }
  }
  return 0;
}

MedalPolicy MedalPolicy::Load(const std::optional<std::string>& resource) {
  if (!resource) {
    return {};
  }
  // A mismatch fails the whole load instead of yielding a partly filled policy.
  auto policy = FromJson<MedalPolicy>(*resource, OnMismatch::Fail);
  if (!policy) {
    throw std::invalid_argument("Invalid medal policy JSON");
  }
  return std::move(*policy);
}

// With targets 10, 50 and 100 and a value of 60, the first two tiers are earned and the third is
// marked next.
std::vector<MedalProgress> MedalsFor(const MedalCategory& category, std::int64_t value) {
  std::vector<MedalProgress> medals;
  for (const MedalTier& tier : category.tiers) {
    // Count(medals) is taken before the push, so tierIndex starts at 0.
    medals.push_back({.id = tier.id,
                      .category = category.id,
                      .title = fmt::format("{} · {}", category.title, tier.target),
                      .description = category.description,
                      .icon = category.icon,
                      .tier = tier.tier,
                      .value = value,
                      .target = tier.target,
                      .tierIndex = Count(medals),
                      .tierCount = Count(category.tiers),
                      .earned = value >= tier.target});
  }
  // Takes the first unearned tier in list order, so the policy must list targets in ascending
  // order. When all are earned, none is marked.
  if (MedalProgress* unearned = FindBy(medals, &MedalProgress::earned, false)) {
    unearned->next = true;
  }
  return medals;
}

std::vector<MedalProgress> MedalsFor(const MedalPolicy& policy, const ProgressStats& stats) {
  std::vector<MedalProgress> medals;
  for (const MedalCategory& category : policy.medals) {
    const std::vector<MedalProgress> tiers = MedalsFor(category, stats.Value(category.key));
    medals.insert(medals.end(), tiers.begin(), tiers.end());
  }
  return medals;
}

}  // namespace Vusk::Core
