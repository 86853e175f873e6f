/*
 * Covers hints spent on a cloud account's board and the banners that fly first-clear coins to the
 * balance on the home screen. The hint tests compare the board's state with the wallet after a
 * refusal, a repeat and a late answer. The coin tests call the receipts directly, so they exercise
 * the animation alone and no coins are earned. Their waits are tied to the timing of the flight.
 */
#include "app/home/home_screen.hpp"
#include "app/play/solo_hints.hpp"
#include "app/shell/navigator.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "tests/wallet/wallet_test.hpp"

namespace Vusk::Testing {
namespace {

using CloudHints = CloudWalletTest;
using FirstClearCoins = GameTest;

// Waits until the board can take a request, then gives the offer 0.2 s to appear before its button
// is pressed. The hint's outcome is left for the caller to wait for.
void AskForHint(GamePhone& phone) {
  phone.WaitFor("a free board", [&] { return !phone.App().BoardBusy(); });
  phone.App().Hints().RequestHint();
  phone.world.Run(0.2);
  phone.Press("UseOwnedHint");
}

// With no hints the request must leave no chip marked and the solver stopped. With two, the first
// request costs one and the second, for the unchanged position, repeats the answer free, which
// leaves one.
TEST_F(CloudHints, CostOneHintForEachPositionAndNoneWhenRefused) {
  UI::VuskApp& app = SignIn();
  anna.OpenLevel(1);
  AskForHint(anna);
  world.Run(0.5);
  EXPECT_EQ(app.hintChip, UI::NoChip);
  EXPECT_FALSE(app.solving);
  EXPECT_NE(anna.ToastText(), "");

  Grant(0, 2);
  AskForHint(anna);
  anna.WaitForText(UI::HintShownMessage);
  EXPECT_EQ(app.hintChip, app.level.solution.front());
  AskForHint(anna);
  EXPECT_EQ(anna.ToastText(), UI::HintRepeatedMessage);
  ExpectBalance({0, 1});
}

// The same level is opened again before the delayed answer arrives, so the level's number cannot
// tell the boards apart. The hint has been paid for, yet the new board must neither mark a chip
// nor count as helped.
TEST_F(CloudHints, AnAnswerForABoardThatWasLeftIsDropped) {
  UI::VuskApp& app = SignIn();
  Grant(0, 1);
  anna.OpenLevel(1);
  anna.network.FailNext("/hint", Fault::Delay(2));
  AskForHint(anna);
  world.Run(0.5);
  app.Navigation().ShowHome();
  anna.OpenLevel(1);
  world.Run(3);
  EXPECT_EQ(server.WalletOf("anna").hints, 0);
  EXPECT_EQ(app.hintChip, UI::NoChip);
  EXPECT_FALSE(app.usedHint);
}

// Three receipts are queued at once: the first shows alone as +1, and the two that waited are
// joined into one banner, 5 + 20 = 25.
TEST_F(FirstClearCoins, FlyToTheBalanceOneBannerAtATime) {
  UI::VuskApp& app = phone.Launch();
  app.Receipts().BuildVictoryCoinReceipt(1);
  app.Receipts().BuildVictoryCoinReceipt(5);
  app.Receipts().BuildVictoryCoinReceipt(20);
  world.Run(1.4);
  EXPECT_TRUE(phone.Shows("+1 монета"));
  const Vec2 balance = app.Home().homeCoinArt->WorldBounds().Centre();
  EXPECT_LT(Distance(phone.Find("FlyingCoin 0")->WorldPosition(), balance), 15);

  phone.WaitForText("+25 монет", 1);
  world.Run(1);
  // Inactive nodes are searched too, so coins that are hidden at this moment still count towards
  // the ten.
  EXPECT_EQ(NodesNamed(phone, "FlyingCoin ", Search::IncludeInactive).size(), 10U);
  world.Run(2);
  EXPECT_FALSE(phone.Find("FirstClearRewardLayer"));
  // The banners are display alone: the wallet stays empty however many coins they announce.
  EXPECT_EQ(BalanceOn(phone), Balance());
}

TEST_F(FirstClearCoins, StayStillWithReducedMotionAndSurviveALostLayer) {
  UI::VuskApp& app = phone.Launch();
  app.Receipts().BuildVictoryCoinReceipt(5);
  world.Run(1);
  app.progress.Data().reducedMotion = true;
  app.Receipts().BuildVictoryCoinReceipt(7);
  // Destroying the layer under a running banner must not stall the queue: the +7 receipt still has
  // to be shown, and without flying coins.
  phone.Find("FirstClearRewardLayer")->Destroy();
  world.Run(1.5);
  EXPECT_TRUE(phone.Shows("+7 монет"));
  EXPECT_TRUE(NodesNamed(phone, "FlyingCoin ", Search::IncludeInactive).empty());
  world.Run(0.5);
  EXPECT_FALSE(phone.Find("FirstClearRewardLayer"));
}

TEST_F(FirstClearCoins, FollowTheBalanceWhenTheWindowChangesShapeOnTheirWay) {
  UI::VuskApp& app = phone.Launch();
  app.Receipts().BuildVictoryCoinReceipt(1);
  world.Run(1);
  phone.Resize(800, 480);
  world.Run(0.4);
  ASSERT_TRUE(phone.Find("FlyingCoin 0"));
  // The target is read after the resize, at 1.4 s into the flight, so a coin still heading for the
  // icon's old place would miss the 15-unit limit.
  const Vec2 balance = app.Home().homeCoinArt->WorldBounds().Centre();
  EXPECT_LT(Distance(phone.Find("FlyingCoin 0")->WorldPosition(), balance), 15);
  world.Run(1);
  EXPECT_FALSE(phone.Find("FirstClearRewardLayer"));
}

}  // namespace
}  // namespace Vusk::Testing
