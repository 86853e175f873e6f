/*
 * Builds an account's economy from two sources, the ledger's balances and the stored Belongings,
 * and lets LocalEconomy apply the rules to that copy. Commands other than hint packs and skins
 * follow one path: View, check or change the copy, then Store. Coins and hints move through the
 * ledger alone, because Store drops the copy's balances. A refusal is thrown before Store, so the
 * belongings stay as they were.
 */
#include "server/wallet/wallets.hpp"

#include <algorithm>

#include "base/lists.hpp"
#include "core/economy/local_economy.hpp"
#include "core/progress/skins.hpp"
#include "server/http/refusal.hpp"
#include "server/server_time.hpp"
#include "server/wallet/ledger.hpp"

namespace Vusk::Server {
namespace {

using Core::LocalEconomy;

// The result points into the caller's list and is valid only as long as that list is.
template <class Offer>
const Offer& FindOffer(const std::vector<Offer>& offers, const std::string& id) {
  const Offer* offer = FindBy(offers, &Offer::id, id);
  if (offer == nullptr) {
    throw Refusal(Status::NotFound, "item_unknown", "В мастерской нет такого товара.");
  }
  return *offer;
}

}  // namespace

Core::EconomyState Wallets::View(const std::string& accountId) const {
  const auto balance = [&](Asset asset) {
    // The limit is applied in 64 bits, before the cast, so a huge balance cannot wrap round in an
    // int. A balance over MaxBalance is shown as MaxBalance while the ledger keeps the full
    // amount.
    return static_cast<int>(std::min<std::int64_t>(ledger.Balance(Purse::Player(accountId), asset), Core::MaxBalance));
  };
  const Belongings belongings = records.Load(accountId);
  Core::EconomyState economy{
      .wallet = {.coins = balance(Asset::Coins), .hints = balance(Asset::Hints)},
      .daily = {.lastClaimDate = belongings.lastClaimDate, .totalClaims = belongings.totalClaims},
      .owned = belongings.owned,
      .equipped = belongings.equipped};
  // Fills in what is not stored, such as the catalog and the current day, which BuyCosmetic and
  // ClaimGift read from the result.
  LocalEconomy::View(economy, time.Now());
  return economy;
}

Networking::PlayerAppearance Wallets::Appearance(const std::string& accountId) const {
  const Belongings belongings = records.Load(accountId);
  return {.shape = belongings.equipped.shape,
          .style = belongings.equipped.chip,
          .color = belongings.skin,
          .colorHex = std::string("#") + Core::FindSkin(belongings.skin).hex};
}

Core::DailyReward Wallets::ClaimGift(const std::string& accountId, const std::string& date) {
  Core::EconomyState economy = View(accountId);
  // The date is the day the player meant to claim. A claim made for yesterday that arrives after
  // the day has turned is refused, and does not use up today's gift.
  if (date != economy.daily.date) {
    throw Refusal(Status::Conflict, "day_changed", "Наступил другой день.");
  }
  const auto reward = LocalEconomy::Claim(economy, time.Now());
  if (!reward) {
    throw Refusal(Status::Conflict, "already_claimed", "Награда сегодня уже получена. Следующая — после 00:00 МСК.");
  }
  ledger.Reward(accountId, reward->coins, reward->hints, "daily gift");
  Store(accountId, economy);
  return *reward;
}

void Wallets::BuyCosmetic(const std::string& accountId, const std::string& itemId) {
  Core::EconomyState economy = View(accountId);
  const Core::CosmeticItem& item = FindOffer(economy.catalog, itemId);
  if (Contains(economy.owned, itemId)) {
    throw Refusal(Status::Conflict, "already_owned", "Этот образ уже в коллекции.");
  }
  // Charge refuses a player who cannot pay, so it runs before the item joins the collection.
  ledger.Charge(accountId, Asset::Coins, item.price, itemId);
  economy.owned.push_back(itemId);
  Store(accountId, economy);
}

void Wallets::Equip(const std::string& accountId, const std::string& itemId) {
  Core::EconomyState economy = View(accountId);
  if (!LocalEconomy::Equip(economy, itemId)) {
    throw Refusal(Status::Forbidden, "item_not_owned", "Этого образа ещё нет в коллекции.");
  }
  Store(accountId, economy);
}

int Wallets::BuyHints(const std::string& accountId, const std::string& packId) {
  // Copied within this statement, so the pack does not depend on how long the list lives.
  const Core::HintPack pack = FindOffer(LocalEconomy::HintPacks(), packId);
  // Payment comes first, so a refused charge gives no hints. A pack of 5 hints for 100 coins moves
  // 100 coins to the house, then 5 hints to the player.
  ledger.Charge(accountId, Asset::Coins, pack.price, packId);
  ledger.Reward(accountId, 0, pack.hints, packId);
  return pack.hints;
}

void Wallets::ChooseSkin(const std::string& accountId, const std::string& skin) {
  // The whole record is loaded and written back, because storing replaces the other belongings
  // too.
  Belongings belongings = records.Load(accountId);
  belongings.skin = skin;
  records.Store(accountId, belongings);
}

// The skin is not part of EconomyState, so it is loaded again here; left out, it would fall back
// to DefaultSkin with each claim, purchase or change of outfit.
void Wallets::Store(const std::string& accountId, const Core::EconomyState& economy) {
  records.Store(accountId, {.lastClaimDate = economy.daily.lastClaimDate,
                            .totalClaims = economy.daily.totalClaims,
                            .owned = economy.owned,
                            .equipped = economy.equipped,
                            .skin = records.Load(accountId).skin});
}

}  // namespace Vusk::Server
