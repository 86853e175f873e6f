/*
 * Judges what the server sends as a player's results and merges pages of history. Checking a
 * profile also checks the history page inside it, and that checks each item, so one bad item
 * rejects the whole envelope.
 */
#include "account/profile/profile_rules.hpp"

#include <algorithm>

#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

bool ValidItem(const PlayerHistoryItem& item) {
  return !item.id.empty() && IsOneOf(item.mode, {"cup", "race", "duel", "ranked"}) &&
         IsOneOf(item.outcome, {"win", "loss", "draw", "spectator"}) && item.finishedAt > 0 && item.coinsBid >= 0 &&
         item.coinsReceived >= 0 && item.hintsPaid >= 0 && item.cupTrophiesDelta >= 0;
}

}  // namespace

bool ValidHistoryPage(const PlayerHistoryPage& page) {
  return page.total >= 0 && page.total <= MaxHistoryItems && Count(page.items) <= MaxHistoryItems &&
         std::ranges::all_of(page.items, ValidItem) && AllDistinct(page.items, &PlayerHistoryItem::id);
}

// A profile without a history passes, but one for another account, or lacking any of its four mode
// records, does not.
bool ValidPlayerProfile(const PlayerProfileEnvelope& data, std::string_view owner) {
  const std::optional<PlayerProfile>& profile = data.profile;
  return !owner.empty() && profile && profile->accountId == owner && profile->cup && profile->ranked && profile->race &&
         profile->duel && (!data.history || ValidHistoryPage(*data.history));
}

// An item may have the mode "ranked", yet here "ranked" turns into "all".
std::string NormalizeHistoryMode(const std::string& mode) {
  return IsOneOf(mode, {"cup", "race", "duel"}) ? mode : AllHistoryModes;
}

// With a, b in earlier and b, c in next the result is a, b, c. The earlier copy of a repeated item
// stays, and items beyond MaxHistoryItems are dropped.
std::vector<PlayerHistoryItem> JoinHistory(std::vector<PlayerHistoryItem> earlier,
                                           const std::vector<PlayerHistoryItem>& next) {
  for (const PlayerHistoryItem& item : next) {
    if (Count(earlier) < MaxHistoryItems && FindBy(earlier, &PlayerHistoryItem::id, item.id) == nullptr) {
      earlier.push_back(item);
    }
  }
  return earlier;
}

}  // namespace Vusk::Networking
