/*
 * Decides whether an economy snapshot is consistent enough to accept, by checks that change
 * nothing. ValidEconomySnapshot stops at the first test that fails: presence, balances, the daily
 * gift, the catalogue, then the worn items. The worn items come last and are looked up in that
 * same catalogue.
 */
#include "account/wallet/wallet_rules.hpp"

#include <algorithm>

#include "base/lists.hpp"
#include "core/economy/local_economy.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Networking {
namespace {

using Core::EconomyState;
using Core::LocalEconomy;
namespace Slot = Core::CosmeticSlot;

// Rebuilds the whole reward cycle and demands an exact match, so a change to CoinRewards must
// reach the server too, or its snapshots fail here. The day follows from the claims: 0 claims give
// day 1, and CycleDays claims give day 1 again. A snapshot whose next claim is already due fails.
bool ValidDailyGift(const Core::DailyRewardState& daily) {
  std::vector<Core::DailyReward> cycle;
  for (const int coins : LocalEconomy::CoinRewards) {
    // Counted before the push, so the first reward is day 1 with 1 hint.
    const int day = Count(cycle) + 1;
    cycle.push_back({.day = day, .hints = day, .coins = coins});
  }
  return Core::ProgressStore::IsISODate(daily.date) && daily.totalClaims >= 0 &&
         daily.day == daily.totalClaims % LocalEconomy::CycleDays + 1 && daily.serverNow > 0 &&
         daily.serverNow < daily.nextClaimAt && daily.rewards == cycle;
}

bool ValidItem(const Core::CosmeticItem& item) {
  return !item.id.empty() && item.price >= 0 && IsOneOf(item.slot, {Slot::Chip, Slot::Ring, Slot::Shape});
}

/// The slot's free item is owned, and what is worn in it is both owned and in the catalogue.
bool ValidSlot(const EconomyState& state, std::string_view slot, std::string_view classic, const std::string& worn) {
  // The slot must match too, or a ring's id could pass as a chip.
  const auto isWorn = [&](const Core::CosmeticItem& item) { return item.id == worn && item.slot == slot; };
  return Contains(state.owned, classic) && Contains(state.owned, worn) && std::ranges::any_of(state.catalog, isWorn);
}

// With no shape in the catalogue, ownership is not asked for; the worn shape must be one of two
// fixed values.
bool ValidShape(const EconomyState& state) {
  const bool sellsShapes = FindBy(state.catalog, &Core::CosmeticItem::slot, Slot::Shape) != nullptr;
  return sellsShapes ? ValidSlot(state, Slot::Shape, Core::CosmeticId::ShapeClassic, state.equipped.shape)
                     : IsOneOf(state.equipped.shape, {"", Core::CosmeticId::ShapeClassic});
}

}  // namespace

bool ValidAmount(int coinsOrHints) {
  return coinsOrHints >= 0 && coinsOrHints <= Core::MaxBalance;
}

// The test for presence comes first because the later ones dereference the value.
bool ValidEconomySnapshot(const std::optional<EconomyState>& value) {
  return value && ValidAmount(value->wallet.coins) && ValidAmount(value->wallet.hints) &&
         ValidDailyGift(value->daily) && std::ranges::all_of(value->catalog, ValidItem) &&
         ValidSlot(*value, Slot::Chip, Core::CosmeticId::ChipClassic, value->equipped.chip) &&
         ValidSlot(*value, Slot::Ring, Core::CosmeticId::RingClassic, value->equipped.ring) && ValidShape(*value);
}

}  // namespace Vusk::Networking
