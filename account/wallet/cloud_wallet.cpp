/*
 * Replaces the wallet copy with snapshots from the server, ordered by the server's clock, and has
 * the profile cache rewritten after each one accepted.
 */
#include "account/wallet/cloud_wallet.hpp"

#include "account/cloud.hpp"
#include "account/wallet/wallet_rules.hpp"

namespace Vusk::Networking {

void CloudWallet::AcceptEconomy(const std::optional<Core::EconomyState>& value, bool confirmed) {
  // An invalid snapshot leaves the old copy but marks it stale.
  if (value && !ValidEconomySnapshot(value)) {
    return MarkStale();
  }
  // With a copy from time 100, a snapshot from 90 is dropped and another from 100 is taken.
  if (value && economy && value->daily.serverNow < economy->daily.serverNow) {
    return;
  }
  economy = value;
  fresh = confirmed && economy;
  if (economy && economy->equipped.shape.empty()) {
    economy->equipped.shape = Core::CosmeticId::ShapeClassic;
  }
  cloud.profile.PersistProfile();
}

void CloudWallet::ReceiveRoomEconomy(const std::string& owner, const std::optional<Core::EconomyState>& value) {
  if (cloud.session.Is(owner) && !cloud.deletion.Pending() && ValidEconomySnapshot(value)) {
    AcceptEconomy(value);
    cloud.client.Changed();
  }
}

void CloudWallet::Forget() {
  economy.reset();
  fresh = false;
}

}  // namespace Vusk::Networking
