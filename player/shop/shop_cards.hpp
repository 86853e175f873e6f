// The cards on which the workshop offers its hint packs and cosmetics.
#pragma once

#include "app/controller.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::UI {

class CosmeticPreview;
class ShopPurchases;

class ShopCards : public Controller {
 public:
  static constexpr float PackHeight = 124;

  ShopCards(VuskApp& owner, ShopPurchases& till, CosmeticPreview& sample)
      : Controller(owner), purchases(till), preview(sample) {}

  void BuildPackCard(const Ref<Node>& row, const Core::HintPack& pack);
  void BuildCosmeticCard(const Ref<Node>& content, const Core::CosmeticItem& item);

 private:
  void BuildHeading(const Ref<Node>& card, const Core::CosmeticItem& item);
  void BuildRarityBadge(const Ref<Node>& card, const Core::CosmeticItem& item);
  void BuildEquipButton(const Ref<Node>& card, const Core::CosmeticItem& item);
  void BuildBuyButton(const Ref<Node>& card, const Core::CosmeticItem& item);

  [[nodiscard]] bool IsOwned(const Core::CosmeticItem& item) const;
  [[nodiscard]] bool IsEquipped(const Core::CosmeticItem& item) const;
  /// On the local path a buy button always works: it leads to the account.
  [[nodiscard]] bool CanPressBuy(int price) const;

  ShopPurchases& purchases;
  CosmeticPreview& preview;
};

}  // namespace Vusk::UI
