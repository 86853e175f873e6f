#include <fmt/format.h>

#include "base/date.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "tests/wallet/wallet_test.hpp"

namespace Vusk::Testing {
namespace {

using GuestGift = GameTest;
using CloudGift = CloudWalletTest;

TEST_F(GuestGift, PaysOnceADayThroughAWholeCycleAndSurvivesRestarts) {
  const int coinsAfter[] = {100, 100, 350, 350, 850, 850, 1850};
  for (int day = 1; day <= 7; ++day) {
    phone.Launch();
    phone.Press("HomeRewards");
    phone.PressText("Забрать · день " + std::to_string(day));
    EXPECT_TRUE(phone.Shows("Подарок · день " + std::to_string(day)));
    EXPECT_EQ(phone.TextOf("HintPrize"), "+" + std::to_string(day));
    EXPECT_EQ(static_cast<bool>(phone.Find("CoinPrize")), day % 2 == 1);
    phone.PressText("Отлично");

    EXPECT_EQ(BalanceOn(phone), (Balance{coinsAfter[day - 1], day * (day + 1) / 2}));
    EXPECT_EQ(std::ssize(NodesNamed(phone, "ClaimedCheck")), day);
    EXPECT_EQ(phone.Shows("Завтра"), day < 7);
    EXPECT_FALSE(phone.Enabled("Button Сегодня уже получено"));
    phone.Kill();
    world.clock.SetUtcMillis(world.clock.UtcMillis() + 2 * MillisPerDay);  // A missed day costs nothing.
  }
  phone.Launch().Gift().OpenDailyRewards();
  EXPECT_TRUE(NodesNamed(phone, "ClaimedCheck").empty());
  EXPECT_TRUE(phone.Enabled("Button Забрать · день 1"));
  EXPECT_EQ(phone.TextOf("CoinBalance"), "1\u00A0850");
}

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
        const Rect place = label->GetNode().LocalRect().Widened(1);
        EXPECT_TRUE(drawn.Left() >= place.Left() && drawn.Right() <= place.Right())
            << label->Text() << " runs out of its tile at " << width << "x" << height;
      }
    }
    EXPECT_EQ(phone.Find("RewardDay4")->All<TextLabel>().back()->DrawnLines(),
              std::vector<std::string>{"Четвёртый день"});
    phone.Back();
  }
}

TEST_F(CloudGift, IsPaidByTheServerAndLeavesTheGuestWalletAlone) {
  UI::VuskApp& app = SignIn();
  anna.Press("HomeRewards");
  WaitUntilIdle();
  anna.PressText("Забрать · день 1");
  anna.WaitForText("Заглядывай снова.");
  ExpectBalance({100, 1});
  EXPECT_EQ(app.LoadGuestSave().Data().economy.wallet, Balance());
}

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
  anna.Launch().Gift().OpenDailyRewards();
  WaitUntilIdle();
  EXPECT_EQ(anna.TextOf("CoinBalance"), "70");
  EXPECT_TRUE(anna.Shows("Баланс из последней синхронизации."));

  server.Restart();
  anna.PressText("Подключить облачные награды");
  anna.WaitForText("Забрать · день 1");
  ExpectBalance({70, 0});
}

}  // namespace
}  // namespace Vusk::Testing
