/*
 * Keeps one entry per key in a list of results, for levels and dates alike, through a shared
 * template that takes the key's member pointer.
 */
#include "core/progress/best_entry.hpp"

#include <algorithm>

#include "base/lists.hpp"

namespace Vusk::Core {
namespace {

// A first result of 12 is appended; a later 9 lowers it to 9, and 11 then changes nothing.
template <class Entry, class Key>
void KeepFewest(std::vector<Entry>& entries, Key Entry::* key, const Entry& result) {
  if (Entry* known = FindBy(entries, key, result.*key)) {
    known->moves = std::min(known->moves, result.moves);
  } else {
    entries.push_back(result);
  }
}

}  // namespace

void PutBest(std::vector<BestEntry>& entries, int id, int moves) {
  KeepFewest(entries, &BestEntry::id, {id, moves});
}

void PutBest(std::vector<DailyBestEntry>& entries, std::string_view date, int moves) {
  KeepFewest(entries, &DailyBestEntry::date, {std::string(date), moves});
}

}  // namespace Vusk::Core
