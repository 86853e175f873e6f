/*
 * Carries out what the shop's buttons ask for: equipping an item, or buying one through
 * confirmation, request and receipt. Purchases need the cloud path, and from the local path they
 * lead to OpenShopAccountGate instead. In cloud play ConfirmShopPurchase shows the cost,
 * SubmitPurchase checks the account and balance again, and one of the CompleteBuy methods sends
 * the request. Both replies pass through Settle, which refreshes the wallet's display before a
 * receipt is shown.
 */
#include "player/shop/shop_purchases.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "core/economy/local_economy.hpp"
#include "player/account/account_sheet.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/shop/cosmetics.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/wallet/economy_art.hpp"
#include "player/wallet/player_wallet.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {

// In cloud play the account client carries the request and the wallet handles the reply. On the
// local path the change is made in the save's own economy, so it has to be written and the display
// refreshed here.
void ShopPurchases::Equip(const std::string& id) {
  if (app.CloudPlay()) {
    app.Account().EquipCosmetic(id, std::bind_front(&PlayerWallet::EconomyReply, &app.Wallet()));
  } else if (Core::LocalEconomy::Equip(app.progress.Data().economy, id)) {
    app.progress.Save();
    app.Wallet().RefreshEconomyUi();
    Toast("Образ выбран.");
  } else {
    Toast("Для покупки недостаточно монет.");
  }
}

void ShopPurchases::BuyCosmetic(const std::string& id) {
  if (!app.CloudPlay()) {
    OpenShopAccountGate();
  } else if (const auto item = FindCosmetic(app.Wallet().CurrentEconomy(), id)) {
    ConfirmShopPurchase(item->title, item->price, [this, id] { CompleteBuyCosmetic(id); });
  }
}

void ShopPurchases::BuyHintPack(const Core::HintPack& pack) {
  if (app.CloudPlay()) {
    ConfirmShopPurchase(pack.title, pack.price, [this, pack] { CompleteBuyHintPack(pack); });
  } else {
    OpenShopAccountGate();
  }
}

void ShopPurchases::OpenShopAccountGate() {
  // There are two cases: a player without an account is sent to the account screen, while one who
  // has an account but is practising locally is offered the switch to it.
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    Toast("Для покупок войди или создай аккаунт.");
    return;
  }
  const Ref<Node> content = sheets.Open("shop-account-gate", "ОБЛАЧНАЯ МАСТЕРСКАЯ", "Покупки в аккаунте");
  ui.Label(content,
           "Перейди к облачному кошельку аккаунта. Локальные монеты, подсказки, образы и прохождения сохранятся на "
           "этом устройстве.",
           14, palette.muted);
  const auto openCloudShop = [this] {
    // The switch comes first, so that the shop opens on the account's wallet.
    app.Saves().SwitchCloudPractice();
    app.Shop().OpenShop();
  };
  ui.TextButton(content, "Открыть облачную мастерскую", openCloudShop, palette.surface, palette.accent);
  ui.TextButton(
      content, "Остаться в локальной практике", [this] { app.Shop().OpenShop(); }, palette.textColor,
      palette.boardColor);
  sheets.FitOverlay();
}

void ShopPurchases::ConfirmShopPurchase(const std::string& title, int price, Action purchase) {
  const Ref<Node> content = sheets.Open("purchase-confirm", "ПОДТВЕРДИ ПОКУПКУ", NeutralServerText(title));
  BuildCost(content, price);
  // Submitting closes the sheet, so a second press finds it gone.
  const auto submit = [this, content, buyer = app.Account().AccountId(), price, purchase = std::move(purchase)] {
    if (content) {
      SubmitPurchase(buyer, price, purchase);
    }
  };
  ui.TextButton(content, "Купить за " + Counted(price, Nouns::CoinsAccusative), submit, palette.surface, palette.accent)
      ->SetInteractable(app.Wallet().WalletCoins() >= price && !app.Account().Busy() && !app.Wallet().Unconfirmed());
  ui.TextButton(content, "Не покупать", [this] { app.Shop().OpenShop(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void ShopPurchases::BuildCost(const Ref<Node>& content, int price) {
  const Ref<Node> cost = ui.Row(content, "PurchaseCost", 58, 10);
  RowIcon(ui, cost, "Coin", CoinArt, 44);
  Flex(ui.Label(cost, "−" + Counted(price, Nouns::Coins), 24, palette.accent, 58)->SetBold());

  // With 100 coins and a price of 30 the last line promises 70; with fewer coins than the price it
  // says so instead of showing a negative remainder.
  const int coins = app.Wallet().WalletCoins();
  ui.Label(content,
           fmt::format("Стоимость: {}.\nВ кошельке: {}.", Counted(price, Nouns::Coins), Counted(coins, Nouns::Coins)),
           16, palette.textColor);
  if (coins < price) {
    ui.Label(content, "Монет пока недостаточно.", 14, palette.accent);
  } else {
    ui.Label(content, fmt::format("После покупки останется {}.", Counted(coins - price, Nouns::Coins)), 14,
             palette.muted);
  }
}

void ShopPurchases::SubmitPurchase(const std::string& buyer, int price, const Action& purchase) {
  // The account is compared before the balance, because the balance of another account says
  // nothing about this purchase. A mismatch reopens the shop so that the choice is made afresh.
  if (!app.CloudPlay() || app.Account().AccountId() != buyer) {
    app.Shop().OpenShop();
    Toast("Аккаунт изменился. Выбери покупку ещё раз.");
  } else if (app.Wallet().WalletCoins() < price || app.Account().Busy()) {
    Toast("Покупка пока недоступна. Обнови кошелёк.");
  } else {
    sheets.CloseOverlay();
    purchase();
  }
}

void ShopPurchases::CompleteBuyCosmetic(const std::string& id) {
  app.Account().PurchaseCosmetic(id, [this, id](bool success, const std::string& message) {
    if (Settle(success, message)) {
      // The title is looked up again when the reply arrives, with a general word in its place if
      // the catalogue no longer lists the item.
      const auto item = FindCosmetic(app.Wallet().CurrentEconomy(), id);
      app.Shop().ShowReceipt(
          "Новый образ", 0,
          (item ? NeutralServerText(item->title) : "Образ") + " добавлен в коллекцию. Надень его в мастерской.");
    }
  });
}

void ShopPurchases::CompleteBuyHintPack(const Core::HintPack& pack) {
  // The path is checked once more just before the request, as a pack can only be bought from the
  // cloud wallet.
  if (!app.CloudPlay()) {
    OpenShopAccountGate();
    return;
  }
  app.Account().PurchaseHints(pack.id, [this, pack](bool success, const std::string& message) {
    if (Settle(success, message)) {
      app.Shop().ShowHintsReceipt(pack.hints, fmt::format("Покупка: {}.", Counted(pack.price, Nouns::Coins)));
    }
  });
}

// The display is refreshed after a failure too. The result is passed back so that callers show a
// receipt only on success, while a failure shows the reply's message.
bool ShopPurchases::Settle(bool success, const std::string& message) {
  app.Wallet().RefreshEconomyUi();
  if (!success) {
    Toast(message);
  }
  return success;
}

}  // namespace Vusk::UI
