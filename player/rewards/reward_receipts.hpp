// Shows what the player has just been given: the receipt sheet and the coins that fly to the balance.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "player/rewards/first_clear_coins.hpp"

namespace Vusk::UI {

class RewardReceipts : public Controller {
 public:
  using Controller::Controller;

  /// `next` replaces the closing of the sheet when it is given.
  void ShowRewardReceipt(const std::string& title, int coins, int hints, const std::string& detail, Action next = {});
  void BuildPrizeResources(const Ref<Node>& parent, int coins, int hints);
  /// Pops a sheet's card in.
  Routine ReceiptAppear(Ref<Node> panel);
  /// Shows the coins of a first clear flying to the balance; grants nothing itself.
  void BuildVictoryCoinReceipt(int coins) { firstClearCoins.Show(coins); }
  /// The frame step that keeps the coin balance of a board screen current.
  void RefreshVictoryCoinTarget();

 private:
  friend class QA::Inspector;

  FirstClearCoins firstClearCoins{app};
};

}  // namespace Vusk::UI
