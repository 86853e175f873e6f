/*
 * Keeps running cup totals for each account and works out medals from them. Add sums new gains
 * inside the database, Of reads the totals back and Ranking sorts by them. Medals are not stored:
 * CupMedalsFor computes them from the stats it is given each time.
 */
#include "server/standings/cup_records.hpp"

#include <array>
#include <tuple>

#include <fmt/format.h>

#include "core/progress/tournament_medal_journal.hpp"
#include "server/storage/database.hpp"

namespace Vusk::Server {
namespace {

namespace Category = Core::CupMedalCategory;

// The order matters: each tier is paired by position with a chain's targets, so the lowest target
// belongs to bronze.
constexpr std::array Tiers = {Core::TierName::Bronze, Core::TierName::Silver, Core::TierName::Gold,
                              Core::TierName::Platinum};

// One medal category together with the player's count for it. The value is 64 bits wide because
// prize coins are counted that way.
struct Chain {
  const char* id;
  const char* title;
  const char* description;
  const char* icon;
  std::array<int, Tiers.size()> targets;
  std::int64_t value;
};

std::vector<Core::MedalProgress> MedalsOf(const Chain& chain) {
  Core::MedalCategory category{
      .id = chain.id, .title = chain.title, .description = chain.description, .icon = chain.icon};
  for (std::size_t i = 0; i < Tiers.size(); ++i) {
    const int target = chain.targets[i];
    // The target is part of the medal's id, so changing a target also changes the id: a target of
    // 10 gives the chain's id followed by "-10".
    category.tiers.push_back({.id = fmt::format("{}-{}", chain.id, target), .tier = Tiers[i], .target = target});
  }
  return Core::MedalsFor(category, chain.value);
}

}  // namespace

std::vector<Core::MedalProgress> CupMedalsFor(const Networking::TournamentStats& stats) {
  // Each row joins fixed targets, in the order of Tiers, to one counter of the player. With 12
  // games the first chain has met 1 and 10 and is short of 50.
  const Chain chains[] = {
      {Category::Played, "На огонь маяка", "Играй в Кубке маяков", "compass", {1, 10, 50, 200}, stats.games},
      {Category::Won, "Хранитель маяка", "Побеждай в финале Кубка", "trophy", {1, 5, 20, 50}, stats.wins},
      {Category::PrizeCoins,
       "Призовой улов",
       "Выигрывай монеты в Кубке",
       "circle",
       {100, 1000, 10000, 100000},
       stats.prizeCoins},
      {Category::BoutsWon, "Верный удар", "Выигрывай бои Кубка", "swords", {1, 10, 50, 200}, stats.wonBouts},
      {Category::SpectatorCorrect,
       "Зоркий болельщик",
       "Поддерживай будущего чемпиона",
       "check",
       {1, 5, 20, 50},
       stats.spectatorCorrect},
  };
  std::vector<Core::MedalProgress> medals;
  for (const Chain& chain : chains) {
    const auto tiers = MedalsOf(chain);
    medals.insert(medals.end(), tiers.begin(), tiers.end());
  }
  return medals;
}

CupRecords::CupRecords(Database& storage) : database(storage) {
  // Add inserts by position, so its values must follow this order of columns.
  database.Migrate("cup records", {R"(
    CREATE TABLE cup_records (
      account_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
      games INTEGER NOT NULL,
      wins INTEGER NOT NULL,
      won_bouts INTEGER NOT NULL,
      spectator_correct INTEGER NOT NULL,
      prize_coins INTEGER NOT NULL,
      trophies INTEGER NOT NULL,
      finals INTEGER NOT NULL
    ) STRICT)"});
}

Networking::TournamentStats CupRecords::Of(const std::string& accountId) const {
  // An account that has no row yet gets the default stats.
  Networking::TournamentStats stats;
  if (const auto row = database.Row<int, int, int, int, std::int64_t, std::int64_t, std::int64_t>(R"(
        SELECT games, wins, won_bouts, spectator_correct, prize_coins, trophies, finals
        FROM cup_records WHERE account_id = ?)",
                                                                                                  accountId)) {
    // Assigned by position, so this list must match the SELECT. Swapping two columns of the same
    // type would still compile and mix up the counters.
    std::tie(stats.games, stats.wins, stats.wonBouts, stats.spectatorCorrect, stats.prizeCoins, stats.cupTrophies,
             stats.cupFinals) = *row;
  }
  // Only cupFinals is stored; `finals` repeats it. Set outside the condition, so the two agree for
  // an account without a row as well.
  stats.finals = stats.cupFinals;
  return stats;
}

// Takes what was gained and not the new totals: with 3 wins stored, a gain of 1 makes 4, while
// passing 4 would make 7. The first gain creates the row. `finals` in the argument is ignored, and
// cupFinals is what counts.
void CupRecords::Add(const std::string& accountId, const Networking::TournamentStats& gained) {
  database.Run(R"(
    INSERT INTO cup_records VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
    ON CONFLICT DO UPDATE SET
      games = games + ?2, wins = wins + ?3, won_bouts = won_bouts + ?4, spectator_correct = spectator_correct + ?5,
      prize_coins = prize_coins + ?6, trophies = trophies + ?7, finals = finals + ?8)",
               accountId, gained.games, gained.wins, gained.wonBouts, gained.spectatorCorrect, gained.prizeCoins,
               gained.cupTrophies, gained.cupFinals);
}

std::vector<std::string> CupRecords::Ranking() const {
  // Accounts without a trophy are left out. Equal trophies are decided by wins, then by the older
  // row, whose rowid stays the same when Add updates it.
  return database.Values<std::string>(
      "SELECT account_id FROM cup_records WHERE trophies > 0 ORDER BY trophies DESC, wins DESC, rowid");
}

}  // namespace Vusk::Server
