// The daily challenge: players who have mastered the same rules get the same board on the same date.
#include <algorithm>
#include <stdexcept>

#include "base/lists.hpp"
#include "core/progress/progress_store.hpp"
#include "core/puzzle/level_rules.hpp"

namespace Vusk::Core {
namespace {

// Both ends are inclusive, so a daily with par 5 fits beginners and experienced players.
struct ParRange {
  int lowest;
  int highest;
};

constexpr ParRange BeginnerPars = {3, 5};
constexpr ParRange ExperiencedPars = {5, 9};

// A player with no mastered rules can get only templates that require none, since all_of is true
// for an empty list and false for any rule missing from the set.
bool Suits(const Level& daily, const std::set<std::string>& mastered) {
  const ParRange pars = mastered.empty() ? BeginnerPars : ExperiencedPars;
  return daily.templateId.starts_with(ProgressStore::DailyTemplatePrefix) && daily.par >= pars.lowest &&
         daily.par <= pars.highest &&
         std::ranges::all_of(daily.requiredRules, [&](const std::string& rule) { return mastered.contains(rule); });
}

// Written out so that a date gives the same number on every platform, which std::hash does not
// promise. Unsigned arithmetic wraps at 32 bits by definition. For "ab" the result is 97 * 31 + 98
// = 3105.
std::uint32_t HashOf(std::string_view date) {
  constexpr std::uint32_t Multiplier = 31;
  std::uint32_t hash = 0;
  for (const char character : date) {
    // The cast keeps the result independent of whether char is signed.
    hash = hash * Multiplier + static_cast<unsigned char>(character);
  }
  return hash;
}

}  // namespace

// The save holds one pin, so starting another date replaces it. Without the pin, mastering a new
// rule during the day could change the board.
Level ProgressStore::BeginDaily(std::string_view date) {
  RequireDailyDate(date);
  const Level* pinned = PinnedDaily(date);
  Level daily = pinned != nullptr ? *pinned : PickDaily(date);
  daily.dailyDate = date;
  if (pinned == nullptr) {
    data.dailyChallenge = {.date = daily.dailyDate, .templateId = daily.templateId};
    Save();
  }
  return daily;
}

const Level* ProgressStore::PinnedDaily(std::string_view date) const {
  if (!data.dailyChallenge || data.dailyChallenge->date != date) {
    return nullptr;
  }
  // Null when the pinned template is no longer in the catalogue; BeginDaily then picks again and
  // overwrites the pin.
  return FindBy(catalog->DailyTemplates(), &Level::templateId, data.dailyChallenge->templateId);
}

const Level& ProgressStore::PickDaily(std::string_view date) const {
  const std::set<std::string> mastered = MasteredRules();
  std::vector<const Level*> candidates;
  for (const Level& daily : catalog->DailyTemplates()) {
    if (Suits(daily, mastered)) {
      candidates.push_back(&daily);
    }
  }
  if (candidates.empty()) {
    throw std::runtime_error("No beginner daily template in exported content");
  }
  // The pick depends on the number and order of candidates, so adding or reordering templates can
  // change the board of a date not yet pinned.
  return *candidates[HashOf(date) % candidates.size()];
}

std::set<std::string> ProgressStore::MasteredRules() const {
  std::set<std::string> mastered;
  const auto addRules = [&](const Level& level) {
    const std::vector<std::string> rules = RulesOf(level);
    mastered.insert(rules.begin(), rules.end());
  };
  // Only the unbroken run counts for the campaign: a level cleared beyond a gap adds no rules yet.
  // Expeditions have no such order, so each cleared one counts.
  std::for_each_n(catalog->Campaign().begin(), ConsecutiveCampaign(), addRules);
  for (const Level& level : catalog->Expeditions()) {
    if (Cleared(level.id)) {
      addRules(level);
    }
  }
  return mastered;
}

}  // namespace Vusk::Core
