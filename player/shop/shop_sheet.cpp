/*
 * Builds the workshop sheet from scratch on each opening: balance, notices, section tabs, then the
 * goods of the section held in shopSection. A tap on a tab goes through OpenSection, which stores
 * the section and calls OpenShop again, so changing tabs is a full rebuild. Goods come from the
 * wallet's economy when it lists some, else from LocalEconomy. The cards themselves are built by
 * ShopCards.
 */
#include "player/shop/shop_sheet.hpp"

#include <array>

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "core/economy/local_economy.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {
namespace {

struct Category {
  const char* section;
  const char* title;
  const char* subtitle;
};

// Stands beside the cosmetic slots as a value of shopSection, but no catalogue item is filtered by
// it: OpenShop branches to the packs first.
constexpr const char* HintsSection = "hints";
constexpr std::array<Category, 4> Categories{{
    {Core::CosmeticSlot::Chip, "Образы", "Образы фишек · свет и движение на поле"},
    {Core::CosmeticSlot::Shape, "Формы", "Форма + любой цвет и образ фишки"},
    {Core::CosmeticSlot::Ring, "Кольца", "Эффект в момент попадания в кольцо"},
    {HintsSection, "Подсказки", "Запас помощи для сложного хода"},
}};
constexpr int LargestCategoryFont = 12;
constexpr int SmallestCategoryFont = 10;

/// Needs the row to be laid out.
void FitShopCategoryLabels(const Ref<Node>& categories) {
  for (const Ref<TextLabel>& label : categories->All<TextLabel>()) {
    // Goes down one size at a time, so a title too wide at 12 tries 11, then 10. At 10 it stops
    // even if the title is still too wide, and the truncation set in BuildCategories cuts the
    // rest. The half unit keeps a label from filling its node to the very edge.
    while (label->FontSize() > SmallestCategoryFont && label->PreferredWidth() > label->GetNode().Width() - 0.5F) {
      label->SetFontSize(label->FontSize() - 1);
    }
  }
}

}  // namespace

void ShopSheet::OpenShop() {
  const Ref<Node> content = sheets.Open(Kind, "ЗАПАС И ТВОЙ СТИЛЬ", "Мастерская");
  app.Wallet().BuildEconomyBalance(content);
  ui.Label(content, "Монеты меняют внешний вид. Правила и рейтинг остаются общими для всех.", 13, palette.muted);
  BuildWalletNotices(content);
  const Ref<Node> categories = BuildCategories(content);
  if (shopSection == HintsSection) {
    BuildHintPacks(content);
  } else {
    BuildCosmetics(content);
  }
  ui.TextButton(
      content, "Получить награду за вход", [this] { app.Gift().OpenDailyRewards(); }, palette.textColor,
      palette.goalSoft);
  sheets.FitOverlay();
  // Comes after FitOverlay because the loop compares text with node widths, which mean nothing
  // before layout.
  FitShopCategoryLabels(categories);
}

void ShopSheet::OpenSection(std::string section) {
  // Stored before the sheet is built, since OpenShop reads it to mark the tab and to choose the
  // goods.
  shopSection = std::move(section);
  OpenShop();
}

void ShopSheet::ShowReceipt(const std::string& title, int hints, const std::string& detail) {
  // The section is not passed along: OpenShop reads shopSection when the callback runs.
  app.Receipts().ShowRewardReceipt(title, 0, hints, detail, [this] { OpenShop(); });
}

// The three notices are independent, so several can stand under each other.
void ShopSheet::BuildWalletNotices(const Ref<Node>& content) {
  if (!app.CloudPlay()) {
    ui.Label(content,
             "Покупки доступны в облачном аккаунте. Гостевой прогресс, ресурсы и уже открытые образы остаются на "
             "устройстве.",
             12, palette.muted);
    ui.TextButton(
        content, app.HasAccount() ? "Перейти к облачному кошельку" : "Войти или создать аккаунт",
        [this] { purchases.OpenShopAccountGate(); }, palette.textColor, palette.goalSoft);
  }
  if (app.Wallet().Unconfirmed()) {
    ui.Label(content, "Офлайн видны купленные образы. Покупка и выбор облачного образа требуют подключения.", 13,
             palette.accent);
    const auto refresh = [this] { app.Account().Refresh(); };
    // Read once, while building: the button keeps this state until the sheet is built again.
    ui.TextButton(content, "Синхронизировать кошелёк", refresh, palette.textColor, palette.boardColor)
        ->SetInteractable(!app.Account().Busy());
  }
  if (app.Wallet().CommandPending()) {
    app.Wallet().BuildRetryButton(content);
  }
}

Ref<Node> ShopSheet::BuildCategories(const Ref<Node>& content) {
  Ref<Node> row = ui.Row(content, "ShopCategories", 44, 5);
  for (const Category& category : Categories) {
    const bool open = shopSection == category.section;
    // The category is captured by value, so the callback does not depend on the loop variable.
    const Ref<Button> tab =
        ui.OptionButton(row, category.title, [this, category] { OpenSection(category.section); }, open);
    Flex(tab).SetName(fmt::format("ShopCategory {}", category.section));
    InsetSides(CaptionOf(tab)->SetFontSize(LargestCategoryFont).SetWrap(false).SetTruncate(), 3, 3);
    if (open) {
      // Goes into the content, not the row, and so lands below the tabs.
      ui.Label(content, category.subtitle, 13, palette.muted, 26);
    }
  }
  return row;
}

void ShopSheet::BuildHintPacks(const Ref<Node>& content) {
  const Core::EconomyState* economy = app.Wallet().CurrentEconomy();
  // An empty list counts as no list, and the null check has to come first.
  const bool listed = economy != nullptr && !economy->hintPacks.empty();
  const Ref<Node> row = ui.Row(content, "HintPacks", ShopCards::PackHeight, 6);
  for (const Core::HintPack& pack : listed ? economy->hintPacks : Core::LocalEconomy::HintPacks()) {
    cards.BuildPackCard(row, pack);
  }
  ui.Label(content, "Монеты за новые уровни и подарки дня. Покупай запас по мере надобности.", 12, palette.muted);
}

void ShopSheet::BuildCosmetics(const Ref<Node>& content) {
  const Core::EconomyState* economy = app.Wallet().CurrentEconomy();
  const bool listed = economy != nullptr && !economy->catalog.empty();
  // A copy, so the erase below leaves the wallet's own catalogue whole.
  std::vector<Core::CosmeticItem> items = listed ? economy->catalog : Core::LocalEconomy::Catalog();
  std::erase_if(items, [this](const Core::CosmeticItem& item) { return item.slot != shopSection; });
  // An empty section of shapes explains itself; another empty slot simply shows no cards.
  if (items.empty() && shopSection == Core::CosmeticSlot::Shape) {
    ui.Label(content, "Новые формы пока доступны гостю. В профиле они появятся после обновления облачной мастерской.",
             13, palette.muted);
  }
  for (const Core::CosmeticItem& item : items) {
    cards.BuildCosmeticCard(content, item);
  }
}

}  // namespace Vusk::UI
