// The wallet in use: the account's in the cloud path, the save's otherwise.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::Core {
struct EconomyState;
}

namespace Vusk::UI {

class PlayerWallet : public Controller {
 public:
  using Controller::Controller;

  /// Null in the cloud path until the first synchronisation.
  [[nodiscard]] const Core::EconomyState* CurrentEconomy() const;
  [[nodiscard]] int WalletCoins() const;
  [[nodiscard]] int WalletHints() const;
  /// Whether the daily gift can be claimed now.
  [[nodiscard]] bool EconomyClaimable() const;
  [[nodiscard]] std::string EquippedChipCosmetic() const;
  [[nodiscard]] std::string EquippedRingCosmetic() const;
  [[nodiscard]] std::string EquippedChipShape() const;

  /// The one refresh after any change of either wallet.
  void RefreshEconomyUi();
  /// Adds the row with the coin and hint balances.
  void BuildEconomyBalance(const Ref<Node>& parent);

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
