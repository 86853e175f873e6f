/*
 * Buys and wears looks and hint packs, as a guest, who is sent to the account, and as a signed-in
 * player, whose purchases are made through the server. Prices and starting coins are chosen so
 * that the remaining balance shows exactly which purchases were paid. A cloud purchase goes from
 * the card to a confirmation and then to a receipt. The tests disturb that path by a second call,
 * a lost reply or a change of save, and also check that the preview and the board beneath the shop
 * stay right.
 */
#include "base/text.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/shop/shop_sheet.hpp"
#include "tests/wallet/wallet_test.hpp"

namespace Vusk::Testing {
namespace {

using GuestShop = GameTest;
using CloudShop = CloudWalletTest;

TEST_F(GuestShop, EveryPurchaseLeadsToTheAccountButOwnedLooksCanBeWorn) {
  UI::VuskApp& app = phone.Launch();
  world.Run(1);  // For the toast that says there is no server.
  // More than enough for either purchase below, so it is the missing account that stops them and
  // not the price. The 5000 coins must still be there at the end.
  app.progress.Data().economy.wallet.coins = 5000;
  app.progress.Data().economy.owned.emplace_back("ring_volcano");
  const struct {
    const char *section, *button;
  } purchases[] = {{"chip", "Cosmeticchip_pulse/Button Купить · войти в аккаунт"}, {"hints", "Button 60 · войти"}};
  for (const auto& [section, button] : purchases) {
    app.Shop().OpenSection(section);
    phone.Press(button);
    EXPECT_EQ(phone.SheetKind(), "account");
    EXPECT_EQ(phone.ToastText(), "Для покупок войди или создай аккаунт.");
  }

  app.Shop().OpenShop();
  phone.PressText("Кольца");
  phone.Press("Cosmeticring_volcano/Button Надеть");
  EXPECT_FALSE(phone.Enabled("Cosmeticring_volcano/Button Выбрано"));
  phone.Kill();
  // The ring was put on before the kill, so the new launch has to read it from the save.
  EXPECT_EQ(phone.Launch().Wallet().EquippedRingCosmetic(), "ring_volcano");
  EXPECT_EQ(BalanceOn(phone), (Balance{5000, 0}));
}

// The preview is opened from halfway down the list, so that going back can be seen to restore the
// place and not just the section.
TEST_F(GuestShop, ThePreviewMovesChangesNothingAndReturnsToTheSamePlace) {
  UI::VuskApp& app = phone.Launch();
  app.Shop().OpenSection("ring");
  app.sheets.Scroll()->SetNormalizedPosition(0.5F);
  phone.Find("Cosmeticring_volcano/Button Посмотреть в игре")->Get<Button>()->Invoke();
  const Ref<Node> chip = phone.Find("ChipPreview coral");
  // The chip starts at -65 and has travelled to 60 after 1.2 s, when the ring's shockwave is
  // showing as well.
  EXPECT_EQ(chip->Position(), Vec2(-65, 0));
  world.Run(1.2);
  EXPECT_EQ(chip->Position(), Vec2(60, 0));
  EXPECT_TRUE(phone.Find("Shockwave"));

  phone.Back();
  EXPECT_TRUE(phone.Find("Cosmeticring_volcano"));
  EXPECT_NEAR(app.sheets.Scroll()->NormalizedPosition(), 0.5, 0.001);
  EXPECT_EQ(app.Wallet().EquippedRingCosmetic(), "ring_classic");

  // With reduced motion the chip stands at its final place from the start and no shockwave
  // follows.
  app.progress.Data().reducedMotion = true;
  phone.Press("Cosmeticring_volcano/Button Посмотреть в игре");
  EXPECT_EQ(phone.Find("ChipPreview coral")->Position(), Vec2(60, 0));
  world.Run(1.2);
  EXPECT_FALSE(phone.Find("Shockwave"));
}

// With 1120 coins the 6000-coin look is 4880 short, and the 1000-coin one leaves 120.
TEST_F(CloudShop, ALookIsBoughtOnceAfterConfirmationAndThenWorn) {
  UI::VuskApp& app = SignIn(1120);
  app.Shop().OpenShop();
  EXPECT_FALSE(anna.Enabled("Cosmeticchip_solar/Button Купить · 6000 монет"));
  EXPECT_TRUE(anna.Shows("Нужно ещё 4880 монет"));
  anna.PressText("Купить · 1000 монет");
  EXPECT_TRUE(anna.Shows("После покупки останется 120 монет."));
  // The action is copied out of the button so that it can be run again after the confirmation has
  // given way to the receipt. The second call must do nothing: one purchase request is sent and
  // the receipt stays.
  const UI::Action buy = anna.Find("Button Купить за 1000 монет")->Get<Button>()->onClick;
  buy();
  anna.WaitForText("добавлен в коллекцию");
  buy();
  EXPECT_EQ(anna.SheetKind(), "reward-receipt");

  anna.PressText("Отлично");
  anna.Press("Cosmeticchip_pulse/Button Надеть");
  WaitUntilIdle();
  EXPECT_EQ(app.Wallet().EquippedChipCosmetic(), "chip_pulse");
  EXPECT_FALSE(anna.Enabled("Cosmeticchip_pulse/Button Выбрано"));
  EXPECT_EQ(anna.network.Sent("/api/economy/purchase").size(), 1U);
  ExpectBalance({120, 0});
}

TEST_F(CloudShop, TheServersTitlesAndDescriptionsShowTheirMarkupAsPlainText) {
  // The edit rewrites every reply under the path, since a title can reach the phone by more than
  // one of them. The description is matched by its beginning, so its replacement leaves the
  // closing quote out too.
  anna.network.FailAlways("/api/", Fault::Edit([](std::string body) {
                            body = ReplaceAll(body, R"("Пульс")", R"("<b>Пульс</b>")");
                            body = ReplaceAll(body, R"("Мягкое дыхание)", R"("<i>Мягкое</i> дыхание)");
                            return ReplaceAll(body, R"("Один хороший ход")", R"("<u>Один</u> ход")");
                          }));
  UI::VuskApp& app = SignIn(1120);
  app.Shop().OpenShop();
  EXPECT_TRUE(anna.FindText("‹b›Пульс‹/b›")) << "the card";
  EXPECT_TRUE(anna.Shows("‹i›Мягкое‹/i› дыхание"));
  anna.Press("Cosmeticchip_pulse/Button Посмотреть в игре");
  EXPECT_EQ(app.sheets.Headline()->Text(), "‹b›Пульс‹/b›");
  EXPECT_TRUE(anna.Shows("‹i›Мягкое‹/i› дыхание"));
  anna.Back();
  anna.PressText("Купить · 1000 монет");
  // The same title passes through the card, the preview, the confirmation and the receipt, and
  // each place has to show the tags as text.
  EXPECT_EQ(app.sheets.Headline()->Text(), "‹b›Пульс‹/b›");
  anna.PressText("Купить за 1000 монет");
  anna.WaitForText("‹b›Пульс‹/b› добавлен в коллекцию.");

  app.Shop().OpenSection("hints");
  anna.PressText("60 монет");
  EXPECT_EQ(app.sheets.Headline()->Text(), "‹u›Один‹/u› ход");
  // The game's own colour tags (the online count's, say) are no server markup.
  for (const std::string& text : anna.Texts()) {
    for (const char* tag : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"}) {
      EXPECT_EQ(text.find(tag), std::string::npos) << text;
    }
  }
}

// Starting from 400 coins, the 60-coin pack leaves 340 and one hint, and the 250-coin pack leaves
// 90 and six.
TEST_F(CloudShop, APendingPackBlocksOtherPurchasesUntilItIsRepeated) {
  SignIn(400).Shop().OpenSection("hints");
  EXPECT_FALSE(anna.Enabled("Button 450 монет"));
  anna.PressText("60 монет");
  anna.PressText("Купить за 60 монет");
  anna.WaitForText("Покупка: 60 монет.");
  anna.PressText("Отлично");

  anna.network.FailNext("/api/economy/hint-pack", Fault::LoseReply());
  anna.PressText("250 монет");
  anna.PressText("Купить за 250 монет");
  WaitUntilIdle();
  anna.App().Shop().OpenShop();
  // The pack is affordable, so it is the unanswered purchase that disables it. The repeat has to
  // finish that purchase and charge the 250 coins once.
  EXPECT_FALSE(anna.Enabled("Button 60 монет"));
  anna.PressText("Повторить незавершённый запрос");
  anna.WaitForText("Подсказки в запасе");
  EXPECT_EQ(anna.TextOf("HintPrize"), "+5");
  ExpectBalance({90, 6});
}

TEST_F(CloudShop, AConfirmationDiesWithItsPathAndPracticeIsLedBackToTheCloud) {
  UI::VuskApp& app = SignIn(400);
  app.Shop().OpenSection("hints");
  anna.PressText("60 монет");
  // The save is switched while the confirmation is open, so its button belongs to a path that is
  // no longer active. It must refuse with a message and leave the 400 coins alone.
  app.localPractice = true;
  anna.PressText("Купить за 60 монет");
  EXPECT_EQ(anna.ToastText(), "Аккаунт изменился. Выбери покупку ещё раз.");

  // In practice the same pack leads to a gate instead of a purchase, and the gate brings the
  // player back to the cloud shop with the pack on sale again.
  anna.PressText("60 · войти");
  EXPECT_EQ(anna.SheetKind(), "shop-account-gate");
  anna.PressText("Открыть облачную мастерскую");
  WaitUntilIdle();
  EXPECT_TRUE(anna.Enabled("Button 60 монет"));
  ExpectBalance({400, 0});
}

// The shop lies over a running level, so no new screen is built when it closes: the board's own
// hint count has to go from 0 to 1, and the coins from 400 to 340.
TEST_F(CloudShop, HintsBoughtOverABoardAreCountedOnItAtOnce) {
  UI::VuskApp& app = SignIn(400);
  anna.OpenLevel(2);
  EXPECT_TRUE(anna.Shows("Подсказка · 0"));
  app.Shop().OpenSection("hints");
  anna.PressText("60 монет");
  anna.PressText("Купить за 60 монет");
  anna.WaitForText("Покупка: 60 монет.");
  anna.Back();
  EXPECT_EQ(anna.SheetKind(), "");
  EXPECT_TRUE(app.gameVisible);
  EXPECT_TRUE(anna.Shows("Подсказка · 1"));
  EXPECT_TRUE(anna.Shows("340"));
  ExpectBalance({340, 1});
}

}  // namespace
}  // namespace Vusk::Testing
