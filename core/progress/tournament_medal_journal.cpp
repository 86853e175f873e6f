/*
 * Turns successive medal lists into announcements of newly earned ones. Observe rejects a list
 * that fails the checks, takes the first good one as a silent baseline, and afterwards adds each
 * earned medal it has not met to both observed and pending. Valid tests a stored journal against
 * the same medal rules and against that pairing, so pending must stay within observed.
 */
#include "core/progress/tournament_medal_journal.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "base/text.hpp"

namespace Vusk::Core {
namespace {

constexpr std::string_view CupPrefix = "cup_";
constexpr std::size_t MaxMedals = 1000;
constexpr std::size_t MaxIdLength = 128;
constexpr std::size_t MaxTitleLength = 200;
constexpr std::size_t MaxDescriptionLength = 1000;

/// The tiers of one category.
using Chain = std::vector<MedalProgress>;

bool ValidMedals(const std::vector<MedalProgress>& medals) {
  return medals.size() <= MaxMedals && std::ranges::all_of(medals, TournamentMedalJournal::ValidMedal) &&
         AllDistinct(medals, &MedalProgress::id);
}

// With n medals, each index within 0 to n-1 and none repeated, every tier is there exactly once.
// Indexes 2, 0, 1 with a tierCount of 3 pass; 0 and 1 with a tierCount of 3 fail, because only two
// medals came.
bool IsWhole(const Chain& chain) {
  const auto fits = [&](const MedalProgress& medal) {
    return medal.tierCount == Count(chain) && medal.tierIndex >= 0 && medal.tierIndex < medal.tierCount;
  };
  return std::ranges::all_of(chain, fits) && AllDistinct(chain, &MedalProgress::tierIndex);
}

/// A partial list must not become the baseline: the medals it left out would later look new.
bool HasEveryChain(const std::vector<MedalProgress>& medals) {
  std::map<std::string, Chain> chains;
  for (const MedalProgress& medal : medals) {
    chains[medal.category].push_back(medal);
  }
  return std::ranges::all_of(CupMedalCategory::All, [&](const char* category) { return chains.contains(category); }) &&
         std::ranges::all_of(chains, [](const auto& entry) { return IsWhole(entry.second); });
}

std::vector<MedalProgress> EarnedInOrder(const std::vector<MedalProgress>& medals) {
  std::vector<MedalProgress> earned;
  std::ranges::copy_if(medals, std::back_inserter(earned), &MedalProgress::earned);
  // By category, then by rising target, so medals that become pending together do not depend on
  // the order of the incoming list.
  std::ranges::sort(earned, {}, [](const MedalProgress& medal) { return std::tie(medal.category, medal.target); });
  return earned;
}

}  // namespace

bool TournamentMedalJournal::Observe(const std::vector<MedalProgress>& medals) {
  if (!ValidMedals(medals) || !HasEveryChain(medals)) {
    return false;
  }
  const std::vector<MedalProgress> earned = EarnedInOrder(medals);
  if (!initialized) {
    initialized = true;
    observed.clear();
    std::ranges::transform(earned, std::back_inserter(observed), &MedalProgress::id);
    // True even when nothing was earned, because initialized itself has changed and must be
    // stored.
    return true;
  }

  bool changed = false;
  for (const MedalProgress& medal : earned) {
    // Observe takes no id out of observed after the baseline, so a medal that stops being earned
    // and comes back is not announced twice.
    if (!Contains(observed, medal.id)) {
      observed.push_back(medal.id);
      pending.push_back(medal);
      changed = true;
    }
  }
  return changed;
}

bool TournamentMedalJournal::Valid(const TournamentMedalJournal& journal, std::string_view accountId) {
  const std::vector<std::string>& observed = journal.observed;
  const auto wasObserved = [&](const MedalProgress& medal) { return medal.earned && Contains(observed, medal.id); };
  const bool owned = journal.version == CurrentVersion && !accountId.empty() && journal.owner == accountId;
  // Until the first list is taken in, observed must be empty, and with it pending, since each
  // pending medal has to be found in observed.
  const bool observedSound = observed.size() <= MaxMedals && std::ranges::all_of(observed, ValidId) &&
                             AllDistinct(observed) && (journal.initialized || observed.empty());
  return owned && observedSound && ValidMedals(journal.pending) && std::ranges::all_of(journal.pending, wasObserved);
}

bool TournamentMedalJournal::ValidId(std::string_view id) {
  return id.starts_with(CupPrefix) && Utf16Length(id) <= MaxIdLength && std::ranges::none_of(DecodeUtf8(id), IsControl);
}

// The id must repeat the category and target: cup_won with target 10 is cup_won-10. If earned,
// that medal needs a value of at least 10; if not, any value from 0 up will do.
bool TournamentMedalJournal::ValidMedal(const MedalProgress& medal) {
  const bool named = ValidId(medal.id) && medal.id == fmt::format("{}-{}", medal.category, medal.target);
  const bool counted = medal.target > 0 && medal.value >= (medal.earned ? medal.target : 0);
  const bool described = !medal.title.empty() && Utf16Length(medal.title) <= MaxTitleLength &&
                         Utf16Length(medal.description) <= MaxDescriptionLength;
  return named && counted && described &&
         IsOneOf(medal.tier, {TierName::Bronze, TierName::Silver, TierName::Gold, TierName::Platinum});
}

}  // namespace Vusk::Core
