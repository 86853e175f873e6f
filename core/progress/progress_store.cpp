/*
 * Derives what is open, cleared and unlocked from the stored results, and records new ones. The
 * constructor repairs the save and then recomputes the frontier, the last level and the skin, so
 * later calls start from a consistent record. RecordSolo and RecordRoom check their input, change
 * the record in memory and then write it out. Best and DailyBest hide impossible move counts, and
 * Cleared, the frontier and the albums all build on them.
 */
#include "core/progress/progress_store.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "core/economy/local_economy.hpp"
#include "core/progress/save_repair.hpp"

namespace Vusk::Core {
namespace {

/// How far over par a result still earns two stars.
constexpr std::int64_t TwoStarSlack = 2;

// An entry with moves outside 0 to MaxRecordedMoves counts as no result, so its level is not
// cleared.
std::optional<int> MovesOf(const auto* entry) {
  return entry != nullptr && ValidMoves(entry->moves) ? std::optional(entry->moves) : std::nullopt;
}

bool IsSeat(int index) {
  return index == 0 || index == 1;
}

// Stops at the largest int, because signed overflow is undefined.
void CountWin(int& wins) {
  if (wins < std::numeric_limits<int>::max()) {
    ++wins;
  }
}

}  // namespace

ProgressStore ProgressStore::Load(const ContentCatalog& catalog, MedalPolicy policy, SaveFile file) {
  // Read while file is still whole; the next line moves it into the store.
  SaveData saved = file.Read();
  return {catalog, std::move(policy), std::move(saved), std::move(file)};
}

ProgressStore::ProgressStore(const ContentCatalog& content, MedalPolicy policy, SaveData saved, SaveFile saveFile)
    : catalog(&content), medalPolicy(std::move(policy)), data(std::move(saved)), file(std::move(saveFile)) {
  // The order matters: the frontier is computed from the repaired results, and the check of
  // lastSolo needs the frontier.
  RepairSave(data, content);
  data.level = CampaignFrontier();
  // A level id of 0 or less stands for the frontier, and is kept while that is a level.
  if (!CanOpen(content.Get(data.lastSolo > 0 ? data.lastSolo : data.level))) {
    data.lastSolo = data.level;
  }
  // A skin whose album is no longer earned falls back to the default.
  if (!UnlockedSkins().contains(data.skin)) {
    data.skin = DefaultSkin;
  }
}

// With par 5, up to 5 moves give three stars, 6 or 7 give two, and 8 or more give one. The slack
// is 64-bit, so the sum cannot overflow for a large par.
int ProgressStore::Stars(int moves, int par) {
  if (moves <= par) {
    return 3;
  }
  return moves <= par + TwoStarSlack ? 2 : 1;
}

std::string ProgressStore::TaskKey(const Level& level, std::string_view dailyDate) {
  if (!dailyDate.empty()) {
    RequireDailyDate(dailyDate);
    return fmt::format("{}:{}", TaskKind::Daily, dailyDate);
  }
  return fmt::format("{}:{}", level.groupId.empty() ? TaskKind::Campaign : TaskKind::Expedition, level.id);
}

int ProgressStore::ConsecutiveCampaign() const {
  const std::vector<Level>& campaign = catalog->Campaign();
  const auto unsolved = std::ranges::find_if_not(campaign, [this](const Level& level) { return Cleared(level.id); });
  return static_cast<int>(unsolved - campaign.begin());
}

// With 10 levels and the first 3 cleared, this is the level at index 3. With all 10 cleared,
// min(10, 9) stays on the last one. An empty campaign gives 1.
int ProgressStore::CampaignFrontier() const {
  const std::vector<Level>& campaign = catalog->Campaign();
  return campaign.empty() ? 1 : campaign[std::min(ConsecutiveCampaign(), Count(campaign) - 1)].id;
}

int ProgressStore::CampaignCompleted() const {
  return static_cast<int>(
      std::ranges::count_if(catalog->Campaign(), [this](const Level& level) { return Cleared(level.id); }));
}

// Campaign indices start at 0, so <= opens the cleared run and the one level after it. Expedition
// levels are open from the start.
bool ProgressStore::CanOpen(const Level& level) const {
  const std::optional<int> index = catalog->CampaignIndex(level.id);
  return index ? *index <= ConsecutiveCampaign() : catalog->IsExpedition(level);
}

std::optional<int> ProgressStore::Best(int levelId) const {
  return MovesOf(FindBy(data.best, &BestEntry::id, levelId));
}

std::optional<int> ProgressStore::DailyBest(std::string_view date) const {
  return MovesOf(FindBy(data.dailyBest, &DailyBestEntry::date, date));
}

bool ProgressStore::IsPerfect(const Level& level) const {
  const std::optional<int> best = Best(level.id);
  return best && *best <= level.par;
}

// A date takes precedence over the level: the result goes to the daily list and CanOpen is not
// asked. For a closed level the stars and perfect flag are still returned, but nothing is stored
// or saved.
SoloRecordResult ProgressStore::RecordSolo(const Level& level, int moves, bool noHint, std::string_view dailyDate) {
  if (!ValidMoves(moves)) {
    throw std::invalid_argument("Invalid result");
  }
  SoloRecordResult result{.perfect = moves <= level.par, .stars = Stars(moves, level.par)};
  if (!dailyDate.empty()) {
    RecordDaily(std::string(dailyDate), moves, result);
  } else if (CanOpen(level)) {
    RecordLevel(level, moves, noHint, result);
  } else {
    return result;
  }
  result.recorded = true;
  Save();
  return result;
}

void ProgressStore::RecordDaily(const std::string& date, int moves, SoloRecordResult& result) {
  RequireDailyDate(date);
  // Must be read before PutBest, which would make every result look like a repeat.
  result.firstClear = !DailyBest(date);
  PutBest(data.dailyBest, date, moves);
  // Moves the previous dailyDate into the list as the new date takes its place; ValidDates then
  // decides what the list keeps.
  data.dailyDates.push_back(std::exchange(data.dailyDate, date));
  data.dailyDates.push_back(date);
  data.dailyDates = ValidDates(std::move(data.dailyDates));
}

void ProgressStore::RecordLevel(const Level& level, int moves, bool noHint, SoloRecordResult& result) {
  result.firstClear = !Cleared(level.id);
  PutBest(data.best, level.id, moves);
  if (noHint) {
    PutBest(data.cleanBest, level.id, moves);
  }
  // Recomputed after PutBest, since this clear may extend the run, even past levels cleared
  // earlier beyond a gap.
  data.level = CampaignFrontier();
  if (result.firstClear && catalog->IsCampaign(level)) {
    result.milestoneCoins = LocalEconomy::AwardLevel(data.economy, level.id);
  }
}

// A duel is decided when the winner is seat 0 or 1, and won when that seat is yours. A cooperative
// room ignores the winner and is won when all its levels, at least one, are completed.
bool ProgressStore::RecordRoom(std::string_view code, std::string_view mode, bool finished, int you, int winner,
                               int completed, int totalLevels) {
  const bool duel = mode == RoomMode::Duel;
  const bool decided = duel ? IsSeat(winner) : mode == RoomMode::Coop;
  std::string key = fmt::format("{}:{}", mode, code);
  // The key joins mode and code, so a repeated report of a room is refused for as long as its key
  // stays in roomAwards.
  if (!finished || !decided || code.empty() || !IsSeat(you) || Contains(data.roomAwards, key)) {
    return false;
  }
  // Stored for a loss as well, so a later report cannot turn that room into a win.
  data.roomAwards.push_back(std::move(key));
  CapRoomAwards(data.roomAwards);

  const bool won = duel ? winner == you : totalLevels > 0 && completed == totalLevels;
  if (won) {
    CountWin(duel ? data.duelWins : data.coopWins);
  }
  Save();
  return won;
}

}  // namespace Vusk::Core
