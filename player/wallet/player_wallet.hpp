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
  /// The day of the gift cycle that the next claim pays.
  [[nodiscard]] int NextRewardDay() const;
  /// A finished cycle counts as seven until the next one can be begun.
  [[nodiscard]] int ClaimedDaysInCycle() const;
  [[nodiscard]] std::string EquippedChipCosmetic() const;
  [[nodiscard]] std::string EquippedRingCosmetic() const;
  [[nodiscard]] std::string EquippedChipShape() const;

  /// Whether the wallet in use is the account's and the server has not confirmed it in this session.
  [[nodiscard]] bool Unconfirmed() const;
  /// Whether the account's wallet is in use and has a command whose outcome is not known yet.
  [[nodiscard]] bool CommandPending() const;
  /// False while the account's wallet is in use and cannot take a new command.
  [[nodiscard]] bool TakesCommands() const;

  /// The one refresh after any change of either wallet.
  void RefreshEconomyUi();
  /// Asks for the cloud wallet again when it is of another day, though not too often.
  void RefreshStaleEconomy();
  /// Shows the outcome of a cloud command that has no receipt of its own, such as a repeated one.
  void EconomyReply(bool success, const std::string& message);

  /// Adds the row with the coin and hint balances.
  void BuildEconomyBalance(const Ref<Node>& parent);
  /// Adds the button that repeats the pending command.
  void BuildRetryButton(const Ref<Node>& parent);

 private:
  friend class QA::Inspector;

  double nextEconomyDateCheck = 0;
};

}  // namespace Vusk::UI
