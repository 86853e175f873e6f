// An account's wallet as the game sees it: the ledger's balances, the daily gift and the cosmetics.
#pragma once

#include <string>
#include <vector>

#include "account/wire/appearance.hpp"
#include "core/economy/economy_state.hpp"
#include "core/progress/save_data.hpp"
#include "server/storage/account_records.hpp"

namespace Vusk::Server {

class Ledger;
class ServerTime;

/// A command that cannot be carried out refuses the request.
class Wallets {
 public:
  Wallets(Database& database, const ServerTime& serverTime, Ledger& coinLedger)
      : records(database, "wallet"), time(serverTime), ledger(coinLedger) {}

  [[nodiscard]] Core::EconomyState View(const std::string& accountId) const;
  [[nodiscard]] Networking::PlayerAppearance Appearance(const std::string& accountId) const;

  Core::DailyReward ClaimGift(const std::string& accountId, const std::string& date);
  void BuyCosmetic(const std::string& accountId, const std::string& itemId);
  void Equip(const std::string& accountId, const std::string& itemId);
  /// The number of hints bought.
  int BuyHints(const std::string& accountId, const std::string& packId);
  /// The caller has checked that the skin is unlocked.
  void ChooseSkin(const std::string& accountId, const std::string& skin);

 private:
  /// What the ledger does not hold and the rules cannot work out.
  struct Belongings {
    std::string lastClaimDate;
    int totalClaims = 0;
    std::vector<std::string> owned;
    Core::EquippedCosmetics equipped;
    std::string skin = Core::DefaultSkin;

    VUSK_FIELDS(lastClaimDate, totalClaims, owned, equipped, skin)
  };

  void Store(const std::string& accountId, const Core::EconomyState& economy);

  AccountRecords<Belongings> records;
  const ServerTime& time;
  Ledger& ledger;
};

}  // namespace Vusk::Server
