// The workshop of cosmetics and hint packs.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "core/economy/economy_state.hpp"
#include "player/shop/cosmetic_preview.hpp"
#include "player/shop/shop_cards.hpp"
#include "player/shop/shop_purchases.hpp"

namespace Vusk::UI {

class ShopSheet : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "shop";

  /// Opens at the section that was looked at last.
  void OpenShop();
  void OpenSection(std::string section);
  [[nodiscard]] const std::string& Section() const { return shopSection; }

  /// A receipt that leads back to this sheet.
  void ShowReceipt(const std::string& title, int hints, const std::string& detail);
  void ShowHintsReceipt(int hints, const std::string& detail) { ShowReceipt("Подсказки в запасе", hints, detail); }

 private:
  friend class QA::Inspector;

  void BuildWalletNotices(const Ref<Node>& content);
  Ref<Node> BuildCategories(const Ref<Node>& content);
  void BuildHintPacks(const Ref<Node>& content);
  void BuildCosmetics(const Ref<Node>& content);

  /// A cosmetic slot, or the section of hint packs.
  std::string shopSection = Core::CosmeticSlot::Chip;
  ShopPurchases purchases{app};
  CosmeticPreview preview{app};
  ShopCards cards{app, purchases, preview};
};

}  // namespace Vusk::UI
