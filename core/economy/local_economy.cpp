/*
 * Applies the wallet, gift and cosmetics rules to one player's state in place. The rules that take
 * a whole state repair it first, so that the steps after it can rely on balances in range, a gift
 * day within the cycle and classics that are owned. View adds what depends on the clock, and Claim
 * goes through it both before and after paying. Credit handles a wallet alone and repairs nothing
 * else.
 */
#include "core/economy/local_economy.hpp"

#include <algorithm>

#include "base/date.hpp"
#include "base/lists.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Core {
namespace {

// Keeps the count far from the top of int, so that the increment in Claim cannot overflow.
constexpr int MaxTotalClaims = 10000000;

struct Slot {
  const char* name;
  std::string EquippedCosmetics::* equipped;
  /// Owned by everyone, and worn when nothing else can be.
  const char* classic;
};

constexpr std::array<Slot, 3> Slots = {{
    {CosmeticSlot::Chip, &EquippedCosmetics::chip, CosmeticId::ChipClassic},
    {CosmeticSlot::Ring, &EquippedCosmetics::ring, CosmeticId::RingClassic},
    {CosmeticSlot::Shape, &EquippedCosmetics::shape, CosmeticId::ShapeClassic},
}};

int ClampBalance(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, MaxBalance));
}

// The hints equal the day number, while the coins come from a table that starts at 0: day 3 gives
// 3 hints and the coins at index 2. The day must lie within the cycle.
DailyReward RewardOf(int day) {
  return {.day = day, .hints = day, .coins = LocalEconomy::CoinRewards.at(day - 1)};
}

/// Overwrites the entries where they are, so that a screen can ask for the wallet while it walks the shop's lists.
template <class Offer>
void Restock(std::vector<Offer>& list, const std::vector<Offer>& fresh) {
  list.assign(fresh.begin(), fresh.end());
}

// The item must be in the catalogue, belong to this slot and be owned. A ring that the player owns
// still cannot be worn as a chip.
bool CanWear(const EconomyState& state, std::string_view id, const Slot& slot) {
  const CosmeticItem* item = FindBy(state.catalog, &CosmeticItem::id, id);
  return item != nullptr && item->slot == slot.name && Contains(state.owned, id);
}

void RepairGift(DailyRewardState& daily) {
  daily.totalClaims = std::clamp(daily.totalClaims, 0, MaxTotalClaims);
  if (!ProgressStore::IsISODate(daily.lastClaimDate)) {
    // An empty date sorts before every real one, so the gift then counts as not yet claimed.
    daily.lastClaimDate.clear();
  }
  // The day follows from the number of claims and not from the calendar, so a missed day does not
  // restart the cycle. With 7 days, 0 claims give day 1, 6 give day 7 and 7 give day 1 again.
  daily.day = daily.totalClaims % LocalEconomy::CycleDays + 1;
  daily.rewards.clear();
  for (int day = 1; day <= LocalEconomy::CycleDays; ++day) {
    daily.rewards.push_back(RewardOf(day));
  }
}

void RepairCosmetics(EconomyState& state) {
  // The catalogue is renewed first because the removal of unknown items and the check of what is
  // worn both search it.
  Restock(state.catalog, LocalEconomy::Catalog());
  std::erase_if(state.owned,
                [&](const std::string& id) { return FindBy(state.catalog, &CosmeticItem::id, id) == nullptr; });
  for (const Slot& slot : Slots) {
    if (!Contains(state.owned, slot.classic)) {
      state.owned.emplace_back(slot.classic);
    }
    if (std::string& worn = state.equipped.*slot.equipped; !CanWear(state, worn, slot)) {
      worn = slot.classic;
    }
  }
}

void Repair(EconomyState& state) {
  state.wallet = {.coins = ClampBalance(state.wallet.coins), .hints = ClampBalance(state.wallet.hints)};
  RepairGift(state.daily);
  RepairCosmetics(state);
  state.campaignMilestonesAwarded = std::max(state.campaignMilestonesAwarded, 0);
  Restock(state.hintPacks, LocalEconomy::HintPacks());
}

/// False when the level was already marked.
bool MarkPaid(EconomyState& state, int levelId) {
  if (Contains(state.campaignCoinLevels, levelId)) {
    return false;
  }
  state.campaignCoinLevels.push_back(levelId);
  return true;
}

}  // namespace

EconomyState LocalEconomy::Normalize(EconomyState state) {
  Repair(state);
  return state;
}

EconomyState& LocalEconomy::View(EconomyState& state, std::int64_t now) {
  Repair(state);
  DailyRewardState& daily = state.daily;
  daily.date = ProgressStore::MoscowDate(now);
  // Setting the clock back must not open the gift again.
  daily.claimable = daily.date > daily.lastClaimDate;
  daily.serverNow = now;
  daily.nextClaimAt = GameTime(now).date.GameDayStart() + MillisPerDay;
  return state;
}

std::optional<DailyReward> LocalEconomy::Claim(EconomyState& state, std::int64_t now) {
  DailyRewardState& daily = View(state, now).daily;
  if (!daily.claimable) {
    return std::nullopt;
  }
  // Taken before the count goes up, because the second View moves on to the next day's gift.
  const DailyReward reward = RewardOf(daily.day);
  Credit(state.wallet, reward.coins, reward.hints);
  daily.lastClaimDate = daily.date;
  ++daily.totalClaims;
  // Refreshes the day and the claimable flag after payment. The claim that pays day 7 leaves day 1
  // showing and the gift closed until the date passes the one just stored.
  View(state, now);
  return reward;
}

bool LocalEconomy::SpendHint(EconomyState& state) {
  Repair(state);
  // The repair has already raised a negative balance to 0, so this is the only empty case.
  if (state.wallet.hints == 0) {
    return false;
  }
  --state.wallet.hints;
  return true;
}

bool LocalEconomy::Equip(EconomyState& state, std::string_view id) {
  const std::string wanted(id);  // The view may point into the record, which the repair changes.
  Repair(state);
  // An item names a single slot, so the first match is the only one. An unknown or unowned id
  // matches none, and what is worn stays as the repair left it.
  const Slot* slot = FindIf(Slots, [&](const Slot& candidate) { return CanWear(state, wanted, candidate); });
  if (slot == nullptr) {
    return false;
  }
  state.equipped.*slot->equipped = wanted;
  return true;
}

int LocalEconomy::AwardLevel(EconomyState& state, int levelId) {
  Repair(state);
  // The level is marked before the coins are added, so a second call for it returns 0 and pays
  // nothing.
  if (levelId <= 0 || !MarkPaid(state, levelId)) {
    return 0;
  }
  Credit(state.wallet, FirstClearCoins, 0);
  return FirstClearCoins;
}

// Marks levels as paid without adding coins, so AwardLevel pays nothing for them afterwards.
// Repeated ids are marked once.
void LocalEconomy::BaselineLevels(EconomyState& state, const std::vector<int>& levelIds) {
  Repair(state);
  for (const int levelId : levelIds) {
    MarkPaid(state, levelId);
  }
}

void LocalEconomy::Credit(WalletBalance& wallet, int coins, int hints) {
  // Added in 64 bits, so that two large ints cannot overflow before the clamp: 999,999,990 coins
  // and 30 more end at 1,000,000,000.
  wallet.coins = ClampBalance(std::int64_t{wallet.coins} + coins);
  wallet.hints = ClampBalance(std::int64_t{wallet.hints} + hints);
}

}  // namespace Vusk::Core
