// Buying and putting on what the workshop offers. Only the cloud wallet buys; the local path is led to the account.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::UI {

class ShopPurchases : public Controller {
 public:
  using Controller::Controller;

  void Equip(const std::string& id);
  void BuyCosmetic(const std::string& id);
  void BuyHintPack(const Core::HintPack& pack);
  /// Leads a guest to the account sheet, and a player in local practice to the cloud path.
  void OpenShopAccountGate();

 private:
  friend class QA::Inspector;

  void ConfirmShopPurchase(const std::string& title, int price, Action purchase);
  void BuildCost(const Ref<Node>& content, int price);
  void SubmitPurchase(const std::string& buyer, int price, const Action& purchase);
  void CompleteBuyCosmetic(const std::string& id);
  void CompleteBuyHintPack(const Core::HintPack& pack);
  /// Refreshes the wallet's displays and reports a failure; gives `success` back.
  bool Settle(bool success, const std::string& message);
};

}  // namespace Vusk::UI
