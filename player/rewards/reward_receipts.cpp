/*
 * Fills the shared sheet with a receipt, showing prize tiles or, when there are neither coins nor
 * hints, a check mark, and then pops its panel in. QuestRewardFlights finds its start points by
 * the node names given here, so the two must change together. A separate step copies the wallet's
 * balance to the board screen.
 */
#include "player/rewards/reward_receipts.hpp"

#include "app/feedback/haptic_feedback.hpp"
#include "app/game/game_screen.hpp"
#include "app/screen_kit.hpp"
#include "player/wallet/economy_art.hpp"
#include "player/wallet/player_wallet.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

constexpr float PrizeHeight = 112;
constexpr float PopInSeconds = 0.24F;

}  // namespace

void RewardReceipts::ShowRewardReceipt(const std::string& title, int coins, int hints, const std::string& detail,
                                       Action next) {
  const Ref<Node> content = sheets.Open("reward-receipt", "ПОЛУЧЕНО", title);
  if (coins > 0 || hints > 0) {
    BuildPrizeResources(content, coins, hints);
  } else {
    const Ref<Node> art = Height(ui.Rect(content, "CollectionPrizeArt"), 88);
    ui.Graphic(art, "PrizeEmblem", VuskShape::Check, palette.goalColor, 48)->SetStroke(3);
  }
  if (!detail.empty()) {
    ui.Label(content, detail, 15, palette.textColor);
  }
  const Action close = [this] { sheets.CloseOverlay(); };
  ui.TextButton(content, "Отлично", next ? next : close, palette.surface, palette.accent);
  // Comes after the last child is added, so that the fit can take in the whole content.
  sheets.FitOverlay();
  app.Haptics().HapticPulse(18, 55);
  Start(ReceiptAppear(sheets.Panel()));
}

void RewardReceipts::BuildPrizeResources(const Ref<Node>& parent, int coins, int hints) {
  const Ref<Node> row = ui.Row(parent, "PrizeResources", PrizeHeight, 10);
  const auto addPrize = [&](const char* name, const char* art, int amount, Color ink) {
    const Ref<Node> prize = ui.Panel(row, name, palette.goalSoft, 10, 10, 4);
    // No width of its own and an equal flexible share: a lone prize fills the row, and two split
    // it evenly.
    Element(prize).SetWidth(0).SetFlexibleWidth(1).SetHeight(PrizeHeight);
    ui.EconomyIcon(Height(ui.Rect(prize, "PrizeArt"), 58), "PrizeIcon", art, 54);
    ui.Label(prize, fmt::format("+{}", amount), 23, ink, 32)->SetBold().SetAlign(Align::MiddleCentre);
  };
  if (coins > 0) {
    addPrize("CoinPrize", CoinArt, coins, palette.accent);
  }
  if (hints > 0) {
    addPrize("HintPrize", HintArt, hints, palette.goalColor);
  }
}

Routine RewardReceipts::ReceiptAppear(Ref<Node> panel) {
  // With reduced motion the panel's scale is never touched. Otherwise it grows from 0.94, quickly
  // at first: after 0.12 of the 0.24 seconds it is already at 0.9925.
  if (!app.ReducedMotion()) {
    co_await Tween(panel, PopInSeconds,
                   [&](float elapsed) { panel->SetScale(Lerp(0.94F, 1, EaseOutCubic(elapsed / PopInSeconds))); });
  }
}

void RewardReceipts::RefreshVictoryCoinTarget() {
  // The label can be absent, so it is tested as well as the screen's visibility.
  if (const Ref<TextLabel>& balance = app.Game().gameCoinText; app.gameVisible && balance) {
    balance->SetText(std::to_string(app.Wallet().WalletCoins()));
  }
}

}  // namespace Vusk::UI
