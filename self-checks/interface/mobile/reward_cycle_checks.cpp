// A new guest's first coins and hints: where they come from, what they cannot buy, and how a hint is spent.
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/play/solo_hints.hpp"
#include "core/economy/local_economy.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/player_wallet.hpp"
#include "self-checks/harness/refusal.hpp"
#include "self-checks/inspect/shop_sheet.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/mobile/stages.hpp"

namespace Vusk::QA::MobileUiValidation {
namespace {

using Core::LocalEconomy;

// Puts the guest's economy into chosen states, opens the real gift, shop and game screens on them,
// and compares balances before and after each press. CheckRewardCycleAndActions starts from a
// fresh economy and runs the stages in an order that matters: the first gift yields the 100 coins
// and single hint that the shop stage expects to find untouched, and the hint stage then spends
// that hint. This constant is both the expected gift and the expected balance in between. The
// guest's own economy is copied at the start and handed to a restoration.
constexpr Core::WalletBalance FirstGift{.coins = 100, .hints = 1};

// Writes the claim count and the last claim's day straight into the save and reopens the gift
// sheet, so a week of claims can be shown without waiting for days to pass.
Routine OpenGiftAfter(VuskApp& app, int totalClaims, std::string lastClaimDate) {
  Core::EconomyState& economy = app.progress.Data().economy;
  economy.daily.totalClaims = totalClaims;
  economy.daily.lastClaimDate = std::move(lastClaimDate);
  LocalEconomy::View(economy, app.UtcMillis());
  app.Gift().OpenDailyRewards();
  co_await NextFrame();
}

int ClaimedChecks(const VuskApp& app) {
  return Count(AllNamed<VuskGraphic>(app.sheets.Content(), "ClaimedCheck"));
}

// Covers the edge of the seven-day cycle. Three claims, the last of them today, show three checks.
// Seven claims show seven while the last was today, but none once it was yesterday, though the
// total is the same: the day decides, and a plain remainder of seven would give zero in both
// cases.
Routine CheckGiftCycle(VuskApp& app, std::string destination) {
  co_await OpenGiftAfter(app, 3, GameDay(app));
  Require(ClaimedChecks(app) == 3, "Received reward days have no green checks");
  co_await Capture(app, destination, "native-login-rewards-claimed.png");

  co_await OpenGiftAfter(app, 7, GameDay(app));
  Require(app.Wallet().ClaimedDaysInCycle() == 7 && ClaimedChecks(app) == 7,
          "Claiming day seven lost cycle checkmarks");

  co_await OpenGiftAfter(app, 7, GameDay(app, -1));
  Require(app.Wallet().ClaimedDaysInCycle() == 0 && app.Wallet().EconomyClaimable(),
          "New cycle retained previous cycle checks");
}

Routine CheckFirstGift(VuskApp& app, std::string destination) {
  // The cycle checks have left made-up claims behind, so a fresh economy is needed for the next
  // claim to be a first one.
  app.progress.Data().economy = LocalEconomy::Normalize();
  app.Gift().OpenDailyRewards();
  co_await NextFrame();
  // Has to exist before the press, in order to notice a refusal that the claim may cause.
  const RefusalWatch claim(app);
  // Matched by its beginning, because the caption goes on after the dot.
  co_await Press(app, "Забрать ·", Match::Prefix);
  Require(Balance(app) == FirstGift && app.sheets.IsOpen("reward-receipt"), "Manual gift did not show its receipt");
  claim.Check("The gift's claim");
  CheckReceipt(app, FirstGift.coins, FirstGift.hints);
  co_await Capture(app, destination, "native-login-gift.png");
  PressLabel(app, "Отлично");
  app.sheets.CloseOverlay();
}

// The guest holds 100 coins and the pack costs 60, so the price is within reach and a refusal must
// come from the account gate. The balance has to equal the first gift after both attempts.
Routine CheckHintPackGate(VuskApp& app, std::string destination) {
  app.Shop().OpenShop();
  co_await NextFrame();
  co_await Press(app, "Подсказки");
  const std::vector<Core::HintPack> packs = LocalEconomy::HintPacks();
  // Points into the list above, which must stay alive until the direct purchase near the end of
  // this routine.
  const Core::HintPack* pack = FindBy(packs, &Core::HintPack::id, "hint_1");
  const Ref<Node> card = app.sheets.Content()->Find("HintPacks/Pack hint_1");
  Require(pack != nullptr && card, "One-hint shop pack missing");
  const Ref<Button> buy = card->First<Button>();
  Require(buy->IsInteractable() && FirstText(buy).starts_with("60"), "Hint pack price differs from 60 coins");

  PressButton(app, buy, FirstText(buy));
  co_await NextFrame();
  Require(Balance(app) == FirstGift && app.sheets.IsOpen("account"), "Guest hint purchase bypassed account gate");
  co_await Capture(app, destination, "native-hint-purchase-account-gate.png");

  // Skips the button and the gate and calls the last step of the purchase itself. The rule has to
  // hold there too, and not merely in the sheet that leads to it.
  Inspect(app.Shop()).CompleteBuyHintPack(*pack);
  Require(Balance(app) == FirstGift, "Direct guest hint purchase changed resources");
  app.sheets.CloseOverlay();
}

void CheckGameAction(const Ref<Node>& button, const std::string& caption) {
  const Ref<TextLabel> label = button->First<TextLabel>();
  Require(label && label->Text().starts_with(caption) && Contained(label, button),
          "Game action caption is missing or outside button: " + caption);
  // Heights grow upwards, so an icon with the larger value stands above its caption.
  Require(button->First<RawImage>()->GetNode().Position().y > label->GetNode().Position().y,
          "Game action text must sit below its icon");
}

Routine CheckGameScreen(VuskApp& app) {
  // Leaves the level open on the board, which CheckHints needs for its requests.
  app.Navigation().PlayCurrentLevel();
  co_await NextFrame();
  CheckGameAction(app.Game().undoButton, "Отмена");
  CheckGameAction(app.Game().resetButton, "Заново");
  CheckGameAction(app.Game().hintButton, "Подсказка");
  Require(!ShadedFaces(app.Board().BoardRect()).empty(), "Ceramic materials missing");
}

Routine AskForHint(VuskApp& app) {
  app.Hints().RequestHint();
  co_await NextFrame();
}

Routine CheckHints(VuskApp& app, std::string destination) {
  // The stage compares with the balance and moves found here. After the first gift that is one
  // hint, so the confirmed request must bring it to zero.
  const int hints = Balance(app).hints;
  const int moves = app.CurrentMoves();
  co_await AskForHint(app);
  Require(app.sheets.IsOpen("hint-confirm") && Balance(app).hints == hints, "Opening hint confirmation spent a hint");
  co_await Press(app, "Пока сам");
  // Cancelling has to leave three things alone: the sheet is gone, the hint is kept and no move
  // was made.
  Require(!app.sheets.IsOpen() && Balance(app).hints == hints && app.CurrentMoves() == moves,
          "Canceling a hint altered resources or board");

  co_await AskForHint(app);
  PressLabel(app, "Показать подсказку");
  // The wait stands first in the condition, so the balance and moves are read once the board has
  // come to rest. A hint points at a move without making it, hence the unchanged count.
  Require(co_await BoardSettles(app) && Balance(app).hints == hints - 1 && app.CurrentMoves() == moves,
          "Confirmed hint must spend exactly one without moving a chip");
  CheckHintArrow(app);
  co_await Capture(app, destination, "native-hint-white-arrow.png");

  // The wallet is empty by now, so a second charge would show as the gift sheet and not as a lower balance.
  co_await AskForHint(app);
  co_await Press(app, "Показать подсказку");
  Require(Balance(app).hints == hints - 1 && !app.sheets.IsOpen(),
          "Repeated hint on unchanged board was charged twice");
  CheckHintArrow(app);
  co_await Capture(app, destination, "native-game-materials-actions.png");
}

}  // namespace

Routine CheckRewardCycleAndActions(VuskApp& app, std::string destination) {
  // Copies the economy before the next statement replaces it; the other way round, the fresh test
  // economy would be what is put back and saved.
  const Restoration restoration(
      app.host, {
                    [&app] { app.Navigation().ShowHome(); },
                    [&app, economy = app.progress.Data().economy] { app.progress.Data().economy = economy; },
                    [&app] { app.progress.Save(); },
                });
  app.progress.Data().economy = LocalEconomy::Normalize();

  co_await CheckGiftCycle(app, destination);
  co_await CheckFirstGift(app, destination);
  co_await CheckHintPackGate(app, destination);
  co_await CheckGameScreen(app);
  co_await CheckHints(app, destination);
  app.host.log.Info(
      "VUSK_V07_UI_PASSED: claimed checks, gift receipt, hint pack, cancel/confirm/cached hint, white arrow, action "
      "icons, ceramic material");
}

}  // namespace Vusk::QA::MobileUiValidation
