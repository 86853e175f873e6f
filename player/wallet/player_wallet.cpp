/*
 * Gives one view of whichever wallet is in use, so that callers need not ask where it is kept.
 * Balances, the reward day and the equipped items are read through CurrentEconomy and fall back to
 * zero, day 1 or the classic look while the account has no economy. The local save is never
 * unconfirmed or pending, since it waits for no server. Code that changes a wallet calls
 * RefreshEconomyUi afterwards, which redraws the counters and rebuilds the gift and shop sheets.
 */
#include "player/wallet/player_wallet.hpp"

#include "account/account_client.hpp"
#include "app/game/game_screen.hpp"
#include "app/home/home_screen.hpp"
#include "app/screen_kit.hpp"
#include "base/text.hpp"
#include "core/economy/local_economy.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/wallet/economy_art.hpp"
#include "player/wallet/gift_sheet.hpp"

namespace Vusk::UI {
namespace {

// The least time between two refreshes asked for by RefreshStaleEconomy, on the clock of
// host.Time().
constexpr double EconomyDateCheckInterval = 10;

}  // namespace

const Core::EconomyState* PlayerWallet::CurrentEconomy() const {
  return app.CloudPlay() ? app.Account().Economy() : &app.progress.Data().economy;
}

int PlayerWallet::WalletCoins() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->wallet.coins : 0;
}

int PlayerWallet::WalletHints() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->wallet.hints : 0;
}

bool PlayerWallet::EconomyClaimable() const {
  if (!app.CloudPlay()) {
    // For the save the answer is worked out for the present time, not read from the stored flag.
    return Core::LocalEconomy::View(app.progress.Data().economy, app.UtcMillis()).daily.claimable;
  }
  const Core::EconomyState* economy = CurrentEconomy();
  // The account's flag counts only when the wallet is confirmed, so an old copy cannot offer a
  // gift.
  return economy != nullptr && economy->daily.claimable && !Unconfirmed();
}

int PlayerWallet::NextRewardDay() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->daily.day : 1;
}

int PlayerWallet::ClaimedDaysInCycle() const {
  const Core::EconomyState* economy = CurrentEconomy();
  const int total = economy ? economy->daily.totalClaims : 0;
  const int inCycle = total % Core::LocalEconomy::CycleDays;
  // The remainder alone would drop to 0 as soon as a cycle is finished. With a cycle of 7, 7
  // claims count as 7 while the next gift cannot be claimed and as 0 once it can; 9 claims give 2
  // in both cases.
  return total > 0 && inCycle == 0 && !EconomyClaimable() ? Core::LocalEconomy::CycleDays : inCycle;
}

std::string PlayerWallet::EquippedChipCosmetic() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->equipped.chip : Core::CosmeticId::ChipClassic;
}

std::string PlayerWallet::EquippedRingCosmetic() const {
  const Core::EconomyState* economy = CurrentEconomy();
  return economy ? economy->equipped.ring : Core::CosmeticId::RingClassic;
}

std::string PlayerWallet::EquippedChipShape() const {
  const Core::EconomyState* economy = CurrentEconomy();
  // An empty shape falls back to the classic one as well, not just a missing economy.
  return economy && !economy->equipped.shape.empty() ? economy->equipped.shape : Core::CosmeticId::ShapeClassic;
}

bool PlayerWallet::Unconfirmed() const {
  return app.CloudPlay() && !app.Account().EconomyFresh();
}

bool PlayerWallet::CommandPending() const {
  return app.CloudPlay() && app.Account().HasPendingEconomyOperation();
}

bool PlayerWallet::TakesCommands() const {
  return !app.CloudPlay() || (!Unconfirmed() && !CommandPending() && !app.Account().Busy());
}

void PlayerWallet::RefreshEconomyUi() {
  if (app.gameVisible) {
    app.Game().RenderCounters();
  }
  app.Home().RefreshHomePresentation();
  // Opening the gift sheet runs RefreshStaleEconomy again, so a refresh of the views can itself
  // ask for the cloud wallet. The interval kept there stops this from becoming a chain of
  // requests.
  sheets.Rebuild(GiftSheet::Kind, [this] { app.Gift().OpenDailyRewards(); });
  sheets.Rebuild(ShopSheet::Kind, [this] { app.Shop().OpenShop(); });
}

void PlayerWallet::RefreshStaleEconomy() {
  if (!app.CloudPlay() || app.Account().Busy() || host.Time() < nextEconomyDateCheck) {
    return;
  }
  const Core::EconomyState* economy = CurrentEconomy();
  // The date is compared by Moscow's calendar, the one by which a new gift day begins.
  if (economy == nullptr || economy->daily.date != app.MoscowDate()) {
    // Set before the request, so that an answer which still bears another date does not bring on
    // the next one at once. A refresh at time 100 holds off further ones until 110.
    nextEconomyDateCheck = host.Time() + EconomyDateCheckInterval;
    app.Account().Refresh();
  }
}

void PlayerWallet::EconomyReply(bool success, const std::string& message) {
  RefreshEconomyUi();
  const Core::DailyReward* gift = app.Account().LastClaimReward();
  const int hints = app.Account().LastPurchasedHints();
  // The gift is looked at before the purchased hints. A success with neither of them shows the
  // plain message, as a failure does.
  if (success && gift != nullptr) {
    app.Gift().ShowReceipt("Награда получена", gift->coins, gift->hints, "");
  } else if (success && hints > 0) {
    app.Shop().ShowHintsReceipt(hints, "");
  } else {
    Toast(message);
  }
}

void PlayerWallet::BuildEconomyBalance(const Ref<Node>& parent) {
  const Ref<Node> row = ui.Row(parent, "WalletBalance", 42, 8);
  // Captures the locals by reference, so it must not outlive this call.
  const auto addBalance = [&](const std::string& name, const char* art, int amount, Color ink) {
    const Ref<Node> balance = Flex(ui.Row(row, name + "Balance", 36, 4));
    RowIcon(ui, balance, name, art, 28);
    Flex(ui.Label(balance, GroupDigits(amount), 19, ink, 32));
  };
  addBalance("Coin", CoinArt, WalletCoins(), palette.accent);
  addBalance("Hint", HintArt, WalletHints(), palette.textColor);
}

void PlayerWallet::BuildRetryButton(const Ref<Node>& parent) {
  // The repeated command may have been a claim or a purchase, so its answer goes to EconomyReply,
  // which can show a receipt for either.
  const auto retry = [this] {
    app.Account().RetryEconomyOperation(std::bind_front(&PlayerWallet::EconomyReply, this));
  };
  ui.TextButton(parent, "Повторить незавершённый запрос", retry, palette.surface, palette.accent)
      ->SetInteractable(!app.Account().Busy());
}

}  // namespace Vusk::UI
