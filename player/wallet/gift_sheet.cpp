/*
 * Lays out the daily gift sheet from the wallet's present state and runs the claim. Opening builds
 * the whole sheet in one pass, so a change is shown by building it again. The claim button
 * branches on the wallet in use: the save is claimed at once, an unconfirmed account wallet is
 * refreshed first, and a confirmed one sends a claim whose answer comes to a callback. Both claim
 * paths refresh the wallet's views before they show a receipt, and closing the circle, that
 * receipt leads back to the sheet.
 */
#include "player/wallet/gift_sheet.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "core/economy/local_economy.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "player/wallet/gift_tile.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {
namespace {

using Core::LocalEconomy;

constexpr int TilesInRow = 4;

/// The wallet's own cycle, or the usual one when that is not a whole cycle.
std::vector<Core::DailyReward> GiftCycle(const Core::EconomyState* economy) {
  // A null economy and a list of any other length both fall through to the cycle built below, so
  // the tiles cover CycleDays days either way.
  if (economy != nullptr && Count(economy->daily.rewards) == LocalEconomy::CycleDays) {
    return economy->daily.rewards;
  }
  std::vector<Core::DailyReward> usual;
  for (int day = 1; day <= LocalEconomy::CycleDays; ++day) {
    // Hints equal the day number, while the coin table starts at zero: day 3 gives 3 hints and the
    // coins at index 2.
    usual.push_back({.day = day, .hints = day, .coins = LocalEconomy::CoinRewards.at(day - 1)});
  }
  return usual;
}

}  // namespace

void GiftSheet::OpenDailyRewards() {
  // Asked before the sections are built, since they read the account's state, including whether it
  // is busy.
  app.Wallet().RefreshStaleEconomy();
  const Ref<Node> content = sheets.Open(Kind, "КАЖДЫЙ ВХОД — МАЛЕНЬКИЙ ПОДАРОК", "Награды за вход");
  app.Wallet().BuildEconomyBalance(content);
  const Ref<TextLabel> rules = ui.Label(
      content, "Забирай одну награду в день. После седьмой начинаем новый круг. Пропуски не сбрасывают твой шаг.", 14,
      palette.muted);
  // The text is fitted to the panel's width less 36, but to no less than 220: a panel of 300 gives
  // 264, one of 240 gives 220.
  FitLabelHeight(rules, std::max(220.0F, sheets.Panel()->Width() - 36));
  BuildDayTiles(content);
  BuildClaimButton(content);
  BuildNotes(content);
  app.Videos().BuildDailyVideoReward(content);
  ui.TextButton(
      content, "Косметическая мастерская", [this] { app.Shop().OpenShop(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void GiftSheet::ShowReceipt(const std::string& title, int coins, int hints, const std::string& detail) {
  app.Receipts().ShowRewardReceipt(title, coins, hints, detail, [this] { OpenDailyRewards(); });
}

void GiftSheet::BuildDayTiles(const Ref<Node>& content) {
  const PlayerWallet& wallet = app.Wallet();
  // Taken once for the whole cycle, so that the tiles are judged against the same values.
  const GiftProgress progress{.claimable = wallet.EconomyClaimable(),
                              .nextDay = wallet.NextRewardDay(),
                              .claimed = wallet.ClaimedDaysInCycle()};
  Ref<Node> row;
  for (const Core::DailyReward& gift : GiftCycle(wallet.CurrentEconomy())) {
    // A row is opened for the first tile and whenever the last row is full, so seven gifts make
    // rows of four and three. This relies on BuildGiftTile adding exactly one child to the row.
    if (!row || row->ChildCount() == TilesInRow) {
      row = ui.Row(content, "RewardSteps", GiftTileHeight, 5);
    }
    BuildGiftTile(ui, row, gift, progress);
  }
}

void GiftSheet::BuildClaimButton(const Ref<Node>& content) {
  PlayerWallet& wallet = app.Wallet();
  // While the outcome of a command is unknown, the retry button stands in for the claim button, so
  // no second claim can be started here on top of it.
  if (wallet.CommandPending()) {
    wallet.BuildRetryButton(content);
    return;
  }
  const bool claimable = wallet.EconomyClaimable();
  // The first two cases cannot both hold, because EconomyClaimable is false for an unconfirmed
  // account wallet.
  const std::string caption = claimable              ? fmt::format("Забрать · день {}", wallet.NextRewardDay())
                              : wallet.Unconfirmed() ? "Подключить облачные награды"
                                                     : "Сегодня уже получено";
  const bool waiting = app.CloudPlay() && app.Account().Busy();
  ui.TextButton(
        content, caption, [this] { ClaimReward(); }, palette.surface, palette.accent)
      ->SetInteractable((claimable || wallet.Unconfirmed()) && !waiting);
}

void GiftSheet::BuildNotes(const Ref<Node>& content) {
  ui.Label(content, "Новый день начинается в 00:00 МСК.", 12, palette.muted, 24);
  ui.Label(content,
           "Первое прохождение каждого уровня кампании: +5 монет. Повторы помогают улучшить звёзды и не дают монет.",
           12, palette.muted);
  if (!app.CloudPlay()) {
    ui.Label(content, "Гостевые ресурсы хранятся на этом устройстве. У аккаунта свой облачный кошелёк.", 12,
             palette.muted);
  } else if (app.Wallet().Unconfirmed()) {
    ui.Label(content, "Баланс из последней синхронизации. Для получения и расходования ресурсов подключись к серверу.",
             12, palette.accent);
  }
}

void GiftSheet::ClaimReward() {
  if (!app.CloudPlay()) {
    ClaimLocalReward();
  } else if (app.Wallet().Unconfirmed()) {
    // No claim is sent on this press; once the wallet is confirmed, the player has to press again.
    app.Account().Refresh();
  } else {
    app.Account().ClaimDailyReward(std::bind_front(&GiftSheet::OnCloudClaim, this));
  }
}

void GiftSheet::ClaimLocalReward() {
  // The claim works on the economy inside the save, so Save has to follow for the gift to last. An
  // empty result returns before both the save and the refresh.
  const auto gift = LocalEconomy::Claim(app.progress.Data().economy, app.UtcMillis());
  if (!gift) {
    Toast("Награда уже получена. Следующая — после 00:00 МСК.");
    return;
  }
  app.progress.Save();
  app.Wallet().RefreshEconomyUi();
  ShowGift(*gift, "Твой шаг сохранён. Следующая награда — в новый день.");
}

void GiftSheet::OnCloudClaim(bool success, const std::string& message) {
  // Runs after a failure too. A success that carries no gift is treated like a failure below and
  // shows the message.
  app.Wallet().RefreshEconomyUi();
  const Core::DailyReward* gift = app.Account().LastClaimReward();
  if (success && gift != nullptr) {
    ShowGift(*gift, "Заглядывай снова. Пропущенные дни не сбрасывают твой шаг.");
  } else {
    Toast(message);
  }
}

void GiftSheet::ShowGift(Core::DailyReward gift, const std::string& detail) {
  ShowReceipt(fmt::format("Подарок · день {}", gift.day), gift.coins, gift.hints, detail);
}

}  // namespace Vusk::UI
