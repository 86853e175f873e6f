/*
 * Builds the shop's cards for hint packs and cosmetics from the wallet's state at the moment of
 * building. A cosmetic card stacks a heading, a rarity badge, a description and a preview button,
 * then ends in one action: already chosen, put on, or buy. Presses go to ShopPurchases and
 * CosmeticPreview, so nothing is bought or equipped here. Prices and button states are fixed when
 * a card is built, so a change in the wallet shows only once the cards are built again.
 */
#include "player/shop/shop_cards.hpp"

#include "app/board/chip_art.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "player/shop/cosmetic_preview.hpp"
#include "player/shop/cosmetics.hpp"
#include "player/shop/shop_purchases.hpp"
#include "player/wallet/economy_art.hpp"
#include "player/wallet/player_wallet.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

namespace Id = Core::CosmeticId;
namespace Slot = Core::CosmeticSlot;

// Exact ids are matched before words within an id. The word tests let any id containing "volcano"
// or "aurora" take that tint, and everything else keeps the usual colour.
Color PreviewTint(const std::string& id, Color usual) {
  const auto mentions = [&](const char* word) { return id.find(word) != std::string::npos; };
  if (IsOneOf(id, {Id::ChipVoid, Id::RingSupernova})) {
    return Hex("c3a0ff");
  }
  if (id == Id::RingStorm) {
    return Hex("8be9d6");
  }
  if (mentions("volcano") || id == Id::ChipSolar) {
    return Hex("efaa52");
  }
  return mentions("aurora") ? Hex("90dace") : usual;
}

}  // namespace

void ShopCards::BuildPackCard(const Ref<Node>& row, const Core::HintPack& pack) {
  const Ref<Node> card = ui.Panel(row, "Pack " + pack.id, palette.boardColor, 9, 7, 4);
  // Zero width with a flexible share of 1 lets the packs in a row divide it equally, whatever
  // their captions need.
  Element(card).SetWidth(0).SetFlexibleWidth(1).SetHeight(PackHeight);
  ui.EconomyIcon(Height(ui.Rect(card, "PackArt"), 34), "Hint", HintArt, 31);
  ui.Label(card, fmt::format("{} шт.", pack.hints), 18, palette.textColor, 25)->SetBold().SetAlign(Align::MiddleCentre);

  const std::string caption =
      app.CloudPlay() ? Counted(pack.price, Nouns::Coins) : std::to_string(pack.price) + " · войти";
  // The pack is captured by value, since the button is pressed after this call has returned.
  const Ref<Button> buy =
      ui.TextButton(card, caption, [this, pack] { purchases.BuyHintPack(pack); }, palette.surface, palette.accent);
  Height(buy, 42);
  CaptionOf(buy)->SetFontSize(12);
  buy->SetInteractable(CanPressBuy(pack.price));
}

void ShopCards::BuildCosmeticCard(const Ref<Node>& content, const Core::CosmeticItem& item) {
  const Ref<Node> card =
      ui.Panel(content, "Cosmetic" + item.id, IsEquipped(item) ? palette.goalSoft : palette.boardColor, 12, 11, 6);
  BuildHeading(card, item);
  BuildRarityBadge(card, item);
  // The text is measured against the panel's width less 58, but never below 180: a panel 360 wide
  // gives 302, and one 200 wide gives 180 rather than 142.
  FitLabelHeight(ui.Label(card, NeutralServerText(item.description), 13, palette.muted),
                 std::max(180.0F, sheets.Panel()->Width() - 58));
  ui.TextButton(
      card, "Посмотреть в игре", [this, id = item.id] { preview.OpenCosmeticPreview(id); }, palette.textColor,
      palette.goalSoft);
  // Equipped is tested before owned, so the item being worn shows as chosen even if the owned list
  // does not name it.
  if (IsEquipped(item)) {
    ui.TextButton(card, "Выбрано", {}, palette.muted, palette.boardColor)->SetInteractable(false);
  } else if (IsOwned(item)) {
    BuildEquipButton(card, item);
  } else {
    BuildBuyButton(card, item);
  }
}

void ShopCards::BuildHeading(const Ref<Node>& card, const Core::CosmeticItem& item) {
  const bool ring = item.slot == Slot::Ring;
  // A shape is drawn as itself and a chip cosmetic in the player's equipped shape, so the icon
  // matches what would be worn.
  const VuskShape shape =
      ring ? VuskShape::Ring : ChipShapeFor(item.slot == Slot::Shape ? item.id : app.Wallet().EquippedChipShape());
  const Ref<Node> heading = ui.Row(card, "CosmeticHeading", 36, 9);
  const Ref<VuskGraphic> icon = ui.Graphic(heading, "Preview", shape, PreviewTint(item.id, palette.accent));
  Element(icon->SetStroke(3).SetShaded(!ring)).SetWidth(30).SetHeight(30);
  Flex(ui.Label(heading, NeutralServerText(item.title), 17, palette.textColor, 34)->SetBold());
}

void ShopCards::BuildRarityBadge(const Ref<Node>& card, const Core::CosmeticItem& item) {
  const std::string rarity = CosmeticRarity(item);
  const bool shape = item.slot == Slot::Shape;
  const auto addBadge = [&](const std::string& grade, Color ink) {
    ui.Label(card, grade + (shape ? " ФОРМА" : " КОСМЕТИКА"), 11, ink, 18)->SetBold();
  };
  if (rarity == Core::Rarity::Epic) {
    addBadge("✦ ЭПИЧЕСКАЯ", Hex("d4b9f3"));
  } else if (rarity == Core::Rarity::Rare) {
    addBadge("◆ РЕДКАЯ", Hex("94d3e6"));
  } else if (shape || rarity != Core::Rarity::Common) {
    addBadge("ОБЫЧНАЯ", palette.muted);
  }
}

void ShopCards::BuildEquipButton(const Ref<Node>& card, const Core::CosmeticItem& item) {
  ui.TextButton(
        card, "Надеть", [this, id = item.id] { purchases.Equip(id); }, palette.textColor, palette.surface)
      ->SetInteractable(app.Wallet().TakesCommands());
}

void ShopCards::BuildBuyButton(const Ref<Node>& card, const Core::CosmeticItem& item) {
  const std::string caption =
      app.CloudPlay() ? "Купить · " + Counted(item.price, Nouns::Coins) : "Купить · войти в аккаунт";
  ui.TextButton(
        card, caption, [this, id = item.id] { purchases.BuyCosmetic(id); }, palette.surface, palette.accent)
      ->SetInteractable(CanPressBuy(item.price));

  // The note below the button adds what its caption leaves out. On the local path that is the
  // price; in cloud play it is the shortfall, so a price of 120 with 95 coins asks for 25 more. A
  // sufficient balance gets no note.
  const int coins = app.Wallet().WalletCoins();
  if (!app.CloudPlay()) {
    ui.Label(card, fmt::format("Цена: {} облачного кошелька", Counted(item.price, Nouns::Coins)), 11, palette.muted,
             18);
  } else if (coins < item.price) {
    ui.Label(card,
             fmt::format("{} ещё {}", AgreeingForm(item.price - coins, {"Нужна", "Нужно", "Нужно"}),
                         Counted(item.price - coins, Nouns::Coins)),
             11, palette.muted, 18);
  }
}

// Without an economy nothing counts as owned, so the card offers to buy.
bool ShopCards::IsOwned(const Core::CosmeticItem& item) const {
  const Core::EconomyState* economy = app.Wallet().CurrentEconomy();
  return economy != nullptr && Contains(economy->owned, item.id);
}

// Any slot other than Chip and Shape is compared with the equipped ring.
bool ShopCards::IsEquipped(const Core::CosmeticItem& item) const {
  const PlayerWallet& wallet = app.Wallet();
  return item.id == (item.slot == Slot::Chip    ? wallet.EquippedChipCosmetic()
                     : item.slot == Slot::Shape ? wallet.EquippedChipShape()
                                                : wallet.EquippedRingCosmetic());
}

// In cloud play the wallet must be taking commands and hold at least the price; a balance equal to
// the price is enough.
bool ShopCards::CanPressBuy(int price) const {
  return !app.CloudPlay() || (app.Wallet().TakesCommands() && app.Wallet().WalletCoins() >= price);
}

}  // namespace Vusk::UI
