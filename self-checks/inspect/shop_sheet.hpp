// What the self-checks see inside the workshop.
#pragma once

#include "player/shop/shop_sheet.hpp"
#include "self-checks/inspect/inspector.hpp"

namespace Vusk::QA {

template <>
struct Inspector::Of<UI::ShopSheet> {
  UI::ShopSheet& shop;

  void SetSection(std::string section) const { shop.shopSection = std::move(section); }
  void CompleteBuyHintPack(const Core::HintPack& pack) const { shop.purchases.CompleteBuyHintPack(pack); }
};

}  // namespace Vusk::QA
