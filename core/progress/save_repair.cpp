/*
 * Normalizes a save record in place, step by step. RepairSave runs the steps, and their order
 * matters: the economy is normalized and the bests are filtered before the cleared levels are
 * taken from them, and the daily bests are filtered before their dates join the solved ones. Lists
 * are either emptied and rebuilt from their valid entries or pruned where they stand, and the
 * capped ones lose entries from the front.
 */
#include "core/progress/save_repair.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "base/lists.hpp"
#include "base/text.hpp"
#include "core/economy/local_economy.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Core {
namespace {

constexpr int MaxDailyDates = 366;
constexpr int MaxRoomAwards = 200;

// Drops from the front: with 203 entries and a count of 200 the first 3 go. The min keeps a
// shorter list whole, as its end minus its own size is its beginning.
void KeepLast(std::vector<std::string>& list, int count) {
  list.erase(list.begin(), list.end() - std::min(Count(list), count));
}

void RepairBests(std::vector<BestEntry>& entries) {
  for (const auto& [id, moves] : std::exchange(entries, {})) {
    if (id > 0 && ValidMoves(moves)) {
      PutBest(entries, id, moves);
    }
  }
}

/// Levels cleared before first-clear coins existed never pay them.
void BaselineClearedLevels(SaveData& data, const ContentCatalog& catalog) {
  std::vector<int> cleared;
  for (const BestEntry& entry : data.best) {
    if (catalog.CampaignIndex(entry.id)) {
      cleared.push_back(entry.id);
    }
  }
  LocalEconomy::BaselineLevels(data.economy, cleared);
}

void RepairDailies(SaveData& data) {
  for (const auto& [date, moves] : std::exchange(data.dailyBest, {})) {
    if (ProgressStore::IsISODate(date) && ValidMoves(moves)) {
      PutBest(data.dailyBest, date, moves);
    }
  }
  // SolvedDailyDates still reads the old dailyDate here, so a valid one that the list lacked is
  // added before dailyDate itself is repaired.
  data.dailyDates = ValidDates(SolvedDailyDates(data));
  if (!ProgressStore::IsISODate(data.dailyDate)) {
    data.dailyDate = data.dailyDates.empty() ? "" : data.dailyDates.back();
  }
  if (data.dailyChallenge && !ProgressStore::IsISODate(data.dailyChallenge->date)) {
    data.dailyChallenge.reset();
  }
}

void RepairHints(std::vector<HintEntry>& entries) {
  for (const HintEntry& entry : std::exchange(entries, {})) {
    if (!ValidTaskKey(entry.key) || entry.count < 0) {
      continue;
    }
    if (HintEntry* known = FindBy(entries, &HintEntry::key, entry.key)) {
      // Repeated keys are not summed: counts of 2 and 5 give 5.
      known->count = std::max(known->count, entry.count);
    } else {
      entries.push_back(entry);
    }
  }
}

void RepairRooms(SaveData& data) {
  std::set<std::string> seen;
  // Keeps the first of equal keys in its place. Repeats go before the cap is applied, so they
  // cannot push out distinct rooms.
  std::erase_if(data.roomAwards, [&](const std::string& key) { return !seen.insert(key).second; });
  CapRoomAwards(data.roomAwards);
  data.coopWins = std::max(data.coopWins, 0);
  data.duelWins = std::max(data.duelWins, 0);
}

void FillIfEmpty(std::string& setting, const char* fallback) {
  if (setting.empty()) {
    setting = fallback;
  }
}

}  // namespace

void RepairSave(SaveData& data, const ContentCatalog& catalog) {
  data.version = SaveVersion;
  data.economy = LocalEconomy::Normalize(std::move(data.economy));
  RepairBests(data.best);
  RepairBests(data.cleanBest);
  BaselineClearedLevels(data, catalog);
  std::erase_if(data.guestReplays, [&](const GuestReplay& replay) {
    return catalog.Get(replay.levelId) == nullptr || replay.actions.size() > MaxJournalActions;
  });
  RepairDailies(data);
  RepairHints(data.hintsUsed);
  RepairRooms(data);
  FillIfEmpty(data.skin, DefaultSkin);
  FillIfEmpty(data.theme, DefaultTheme);
  FillIfEmpty(data.name, DefaultPlayerName);
}

std::vector<std::string> SolvedDailyDates(const SaveData& data) {
  std::set<std::string> dates(data.dailyDates.begin(), data.dailyDates.end());
  if (ProgressStore::IsISODate(data.dailyDate)) {
    dates.insert(data.dailyDate);
  }
  for (const DailyBestEntry& entry : data.dailyBest) {
    dates.insert(entry.date);
  }
  return {dates.begin(), dates.end()};
}

std::vector<std::string> ValidDates(std::vector<std::string> dates) {
  std::erase_if(dates, [](const std::string& date) { return !ProgressStore::IsISODate(date); });
  // Invalid dates are already gone, so they take no place under the cap. Sorting must come before
  // unique, which drops only neighbouring repeats, and it puts the latest dates last, where
  // KeepLast keeps them.
  std::ranges::sort(dates);
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  KeepLast(dates, MaxDailyDates);
  return dates;
}

bool ValidTaskKey(std::string_view key) {
  const std::vector<std::string> pieces = Split(key, ':');
  if (pieces.size() != 2) {
    return false;
  }
  const std::string& kind = pieces.front();
  if (kind == TaskKind::Daily) {
    return ProgressStore::IsISODate(pieces.back());
  }
  // Text that is no integer becomes 0 and fails the test for a positive id; a number such as
  // 3000000000 does not fit an int and is refused too.
  const std::int64_t id = ParseInteger(pieces.back()).value_or(0);
  return IsOneOf(kind, {TaskKind::Campaign, TaskKind::Expedition}) && id > 0 && std::in_range<int>(id);
}

void CapRoomAwards(std::vector<std::string>& awards) {
  KeepLast(awards, MaxRoomAwards);
}

}  // namespace Vusk::Core
