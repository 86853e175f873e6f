#include "player/wallet/player_wallet.hpp"

#include "account/account_client.hpp"
#include "app/vusk_app.hpp"

namespace Vusk::UI {

const Core::EconomyState* PlayerWallet::CurrentEconomy() const {
  return app.CloudPlay() ? app.Account().Economy() : &app.progress.Data().economy;
}

int PlayerWallet::WalletCoins() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->wallet.coins : 0;
}

int PlayerWallet::WalletHints() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->wallet.hints : 0;
}

bool PlayerWallet::EconomyClaimable() const {
  return {};  // TODO
}

std::string PlayerWallet::EquippedChipCosmetic() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->equipped.chip : Core::CosmeticId::ChipClassic;
}

std::string PlayerWallet::EquippedRingCosmetic() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->equipped.ring : Core::CosmeticId::RingClassic;
}

std::string PlayerWallet::EquippedChipShape() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy && !economy->equipped.shape.empty() ? economy->equipped.shape : Core::CosmeticId::ShapeClassic;
}

void PlayerWallet::RefreshEconomyUi() {
  // TODO
}

void PlayerWallet::BuildEconomyBalance(const Ref<Node>& /*parent*/) {
  // TODO
}

}  // namespace Vusk::UI
