// What a player's results add up to: albums, skins, statistics and medals.
#include <algorithm>

#include "base/lists.hpp"
#include "core/progress/progress_store.hpp"
#include "core/progress/save_repair.hpp"
#include "core/puzzle/level_rules.hpp"

namespace Vusk::Core {
namespace {

void CountIf(int& counter, bool condition) {
  counter += condition ? 1 : 0;
}

// Expects a best that has already passed ValidMoves, as Best guarantees. The clean entry comes
// straight from the save, so its moves are checked here. One level can raise several counters, for
// example ice, pull and large together.
void CountClear(ProgressStats& stats, const Level& level, int best, const BestEntry* cleanBest) {
  ++stats.completed;
  stats.totalStars += ProgressStore::Stars(best, level.par);
  CountIf(stats.perfect, best <= level.par);
  CountIf(stats.clean, cleanBest != nullptr && ValidMoves(cleanBest->moves));
  CountIf(stats.ice, !level.ice.empty());
  CountIf(stats.chains, HasChains(level));
  CountIf(stats.pull, HasPull(level));
  CountIf(stats.marked, HasMarks(level));
  CountIf(stats.large, level.size == MaxBoardSize);
}

}  // namespace

AlbumProgress ProgressStore::GetAlbum(const ExpeditionGroup& group) const {
  AlbumProgress album;
  // The set drops repeated ids, so a level listed twice counts once.
  for (const int id : std::set(group.levelIds.begin(), group.levelIds.end())) {
    if (const Level* level = catalog->Get(id)) {
      ++album.total;
      CountIf(album.completed, Cleared(id));
      CountIf(album.perfect, IsPerfect(*level));
    }
  }
  // An album is earned only when every level is perfect, not merely cleared. If an id is not in
  // the catalogue, album.total stays below group.total and the album cannot be earned.
  album.earned = group.total > 0 && album.total == group.total && album.perfect == group.total;
  return album;
}

// Derived afresh from the results on each call, so a skin has no unlocked flag of its own to keep
// in step.
std::set<std::string> ProgressStore::UnlockedSkins() const {
  std::set<std::string> skins = {DefaultSkin, "ink", "mint"};
  for (const ExpeditionGroup& group : catalog->Groups()) {
    if (GetAlbum(group).earned) {
      skins.insert(group.reward);
    }
  }
  return skins;
}

// Level counters are recomputed from the best results, while wins come from stored totals, with
// negative ones read as 0.
ProgressStats ProgressStore::GetStats() const {
  ProgressStats stats{
      .daily = Count(SolvedDailyDates(data)), .coop = std::max(data.coopWins, 0), .duel = std::max(data.duelWins, 0)};
  for (const Level& level : catalog->AllLevels()) {
    if (const std::optional<int> best = Best(level.id)) {
      CountClear(stats, level, *best, FindBy(data.cleanBest, &BestEntry::id, level.id));
    }
  }
  return stats;
}

std::vector<MedalProgress> ProgressStore::GetMedals() const {
  return MedalsFor(medalPolicy, GetStats());
}

}  // namespace Vusk::Core
