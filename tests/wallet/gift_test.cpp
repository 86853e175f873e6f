/*
 * Claims daily gifts as a player would and compares three things: what the tile promises, what the
 * receipt shows and what the wallet then holds. GiftOfDay is the shared source of the expected
 * amounts, and the helpers turn its entries into the texts on screen. The guest tests carry one
 * saved wallet through kills and clock jumps, while the cloud tests claim through the rig's
 * server, whose replies can be lost or which can be stopped. Cloud steps wait for the client to be
 * idle or for a text before they read the screen.
 */
#include <fmt/format.h>

#include "base/date.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "tests/wallet/wallet_test.hpp"

namespace Vusk::Testing {
namespace {

using GuestGift = GameTest;
using CloudGift = CloudWalletTest;

/// What each day of the cycle pays, day 1 first.
constexpr Balance GiftOfDay[] = {{100, 1}, {0, 2}, {250, 3}, {0, 4}, {500, 5}, {0, 6}, {1000, 7}};

/// The hints and the coins that a day's tile promises, as the player reads them.
std::pair<std::string, std::string> Promised(const GamePhone& phone, int day) {
  // Labels are taken by position: the second holds the hints, the third the coins or, on a tile
  // without coins, the word for hints. A reordered tile breaks this, and one with fewer than three
  // labels makes `at` throw.
  const std::vector<Ref<TextLabel>> texts = phone.Find(fmt::format("RewardDay{}", day))->All<TextLabel>();
  return {texts.at(1)->Text(), texts.at(2)->Text()};
}

// Day 3, {250, 3}, gives "+3" and "+250"; day 2, {0, 2}, gives "+2" and "подсказки".
std::pair<std::string, std::string> PromiseOf(Balance gift) {
  // A tile without coins names its hints in the word that agrees with them: days 2 and 4 give 2 and 4, day 6 gives 6.
  return {fmt::format("+{}", gift.hints),
          gift.coins > 0 ? fmt::format("+{}", gift.coins) : (gift.hints < 5 ? "подсказки" : "подсказок")};
}

/// Every tile of the open sheet promises what its day pays.
void ExpectTilesPromiseTheirGifts(const GamePhone& phone) {
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(Promised(phone, day), PromiseOf(GiftOfDay[day - 1])) << "the tile of day " << day;
  }
}

/// The receipt on screen shows the gift.
void ExpectReceiptOf(const GamePhone& phone, Balance gift) {
  EXPECT_EQ(phone.TextOf("HintPrize"), fmt::format("+{}", gift.hints));
  // A gift without coins may leave the node out altogether, so a missing node reads as "" and
  // matches the empty text expected for it.
  const Ref<Node> coins = phone.Find("CoinPrize");
  EXPECT_EQ(coins ? coins->First<TextLabel>()->Text() : "", gift.coins > 0 ? fmt::format("+{}", gift.coins) : "");
}

// Runs seven claims with a kill after each, so every launch has to restore the wallet and the
// place in the cycle from the save.
TEST_F(GuestGift, PaysOnceADayWhatItsTilePromisesThroughAWholeCycleAndSurvivesRestarts) {
  // Running totals: 100, then 350 after day 3, 850 after day 5 and 1850 after day 7. The even days
  // add hints alone. The thousands are set apart by a no-break space, which an ordinary space
  // would not match.
  const char* coinsShown[] = {"100", "100", "350", "350", "850", "850", "1\u00A0850"};
  Balance before;
  for (int day = 1; day <= 7; ++day) {
    const Balance gift = GiftOfDay[day - 1];
    phone.Launch();
    EXPECT_EQ(BalanceOn(phone), before) << "the saved wallet";
    phone.Press("HomeRewards");
    ExpectTilesPromiseTheirGifts(phone);
    phone.PressText("Забрать · день " + std::to_string(day));
    phone.ExpectNoRefusal("The claim");
    EXPECT_TRUE(phone.Shows("Подарок · день " + std::to_string(day)));
    ExpectReceiptOf(phone, gift);
    phone.PressText("Отлично");

    const Balance after{before.coins + gift.coins, before.hints + gift.hints};
    EXPECT_EQ(BalanceOn(phone), after);
    EXPECT_EQ(phone.TextOf("CoinBalance"), coinsShown[day - 1]);
    EXPECT_EQ(phone.TextOf("HintBalance"), std::to_string(after.hints));
    before = after;
    // Ticks add up over the cycle, so after the claim of day 3 there are three, although two days
    // passed between claims.
    EXPECT_EQ(std::ssize(NodesNamed(phone, "ClaimedCheck")), day);
    EXPECT_EQ(phone.Shows("Завтра"), day < 7);
    EXPECT_FALSE(phone.Enabled("Button Сегодня уже получено"));
    phone.Kill();
    world.clock.SetUtcMillis(world.clock.UtcMillis() + 2 * MillisPerDay);  // A missed day costs nothing.
  }
  // The clock has moved on past day 7, so the sheet starts a new cycle: no ticks, day 1 on offer
  // again, and the 1850 coins kept.
  phone.Launch().Gift().OpenDailyRewards();
  EXPECT_TRUE(NodesNamed(phone, "ClaimedCheck").empty());
  EXPECT_TRUE(phone.Enabled("Button Забрать · день 1"));
  EXPECT_EQ(phone.TextOf("CoinBalance"), "1\u00A0850");
}

// The coinless days 2, 4 and 6 are the tiles that spell out a word, so they are measured at three
// phone sizes. The resize comes before the sheet is opened, so the tiles are built for that size.
TEST_F(GuestGift, EachTileCountsItsHintsInAgreeingWordsOnLinesOfTheirOwn) {
  phone.Launch();
  for (const auto& [width, height] : {std::pair(360, 640), {360, 800}, {430, 932}}) {
    phone.Resize(width, height);
    phone.App().Gift().OpenDailyRewards();
    world.Frames();
    for (const auto& [day, word] : {std::pair(2, "подсказки"), {4, "подсказки"}, {6, "подсказок"}}) {
      const Ref<Node> tile = phone.Find(fmt::format("RewardDay{}", day));
      const std::vector<Ref<TextLabel>> labels = tile->All<TextLabel>();
      EXPECT_EQ(labels.at(2)->Text(), word) << day;
      for (const Ref<TextLabel>& label : labels) {
        EXPECT_EQ(label->DrawnLines().size(), 1U) << label->Text() << " at " << width << "x" << height;
        const Rect drawn = label->DrawnBounds();
        // One unit of slack on either side keeps rounding in the text's measured width from
        // failing the test.
        const Rect place = label->GetNode().LocalRect().Widened(1);
        EXPECT_TRUE(drawn.Left() >= place.Left() && drawn.Right() <= place.Right())
            << label->Text() << " runs out of its tile at " << width << "x" << height;
      }
    }
    // Comparing the whole list of lines also catches a name that is cut short, which the count of
    // lines alone would let through.
    EXPECT_EQ(phone.Find("RewardDay4")->All<TextLabel>().back()->DrawnLines(),
              std::vector<std::string>{"Четвёртый день"});
    phone.Back();
  }
}

TEST_F(CloudGift, PaysOnTheServerWhatItsTilePromisesAndLeavesTheGuestWalletAlone) {
  UI::VuskApp& app = SignIn();
  anna.Press("HomeRewards");
  WaitUntilIdle();
  ExpectTilesPromiseTheirGifts(anna);
  anna.PressText("Забрать · день 1");
  anna.WaitForText("Заглядывай снова.");
  anna.ExpectNoRefusal("The claim");
  ExpectReceiptOf(anna, GiftOfDay[0]);
  ExpectBalance(GiftOfDay[0]);
  anna.PressText("Отлично");
  EXPECT_EQ(anna.TextOf("CoinBalance"), "100");
  EXPECT_EQ(anna.TextOf("HintBalance"), "1");
  // The gift went to the account, so the guest's save on the same phone must still hold an empty
  // wallet.
  EXPECT_EQ(app.LoadGuestSave().Data().economy.wallet, Balance());
}

// The fault loses the reply and not the request, so the repeat must be recognised as the same
// claim: the balance ends at {100, 1}, not {200, 2}.
TEST_F(CloudGift, ALostReplyIsRepeatedAndPaysOnce) {
  SignIn().Gift().OpenDailyRewards();
  WaitUntilIdle();
  anna.network.FailNext("/api/economy/claim", Fault::LoseReply());
  anna.PressText("Забрать · день 1");
  WaitUntilIdle();
  EXPECT_NE(anna.ToastText(), "");

  anna.PressText("Повторить незавершённый запрос");
  anna.WaitForText("Награда получена");
  ExpectBalance({100, 1});
}

TEST_F(CloudGift, OfflineShowsTheLastBalanceAndOnlyOffersToConnect) {
  SignIn(70);
  server.Stop();
  // Launching after the server has stopped means that the 70 coins have to come from what the
  // phone stored.
  anna.Launch().Gift().OpenDailyRewards();
  WaitUntilIdle();
  EXPECT_EQ(anna.TextOf("CoinBalance"), "70");
  EXPECT_TRUE(anna.Shows("Баланс из последней синхронизации."));

  server.Restart();
  anna.PressText("Подключить облачные награды");
  anna.WaitForText("Забрать · день 1");
  // Connecting brings the claim button back but pays nothing by itself, so the balance is still
  // the 70 coins.
  ExpectBalance({70, 0});
}

}  // namespace
}  // namespace Vusk::Testing
