/*
 * Follows daily quests from being earned, through the claim and the reward's flight, to the
 * wallet, for a guest and for a cloud account. Guest quests are earned on the phone and turn over
 * by its own clock, whereas cloud quests are counted on the server and have to be fetched before
 * the cards show them. The cloud tests start from two completed quests and then lose, delay or
 * edit a request, or change the player. They check that a claim pays its own player once and
 * leaves nothing behind on screen.
 */
#include "app/home/home_screen.hpp"
#include "base/date.hpp"
#include "base/text.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/saves/save_switcher.hpp"
#include "server/services.hpp"
#include "tests/wallet/wallet_test.hpp"

namespace Vusk::Testing {
namespace {

using GuestQuests = GameTest;

// The path goes down through the card's nodes, because cards share the inner names and the card's
// own name tells them apart.
constexpr const char* StarsClaim = "Quest campaign_stars/QuestRewards/QuestClaim";

/// Whether a tap on the card claims its reward.
bool Claimable(const GamePhone& phone, std::string_view card) {
  // A card that is not on screen also gives false, so a false answer does not show that the card
  // is there.
  const Ref<Node> node = phone.Find(card);
  const Ref<Button> button = node ? node->Get<Button>() : Ref<Button>();
  return button && button->AcceptsInput();
}
/// Coins, then hints, as the player reads them.
using Promise = std::pair<std::string, std::string>;

/// What the card of the stars promises.
Promise StarsPromise(const GamePhone& phone) {
  return {phone.TextOf("Quest campaign_stars/QuestRewards/RewardCoins"),
          phone.TextOf("Quest campaign_stars/QuestRewards/RewardHints")};
}
// Twelve hours after the rig's default start; the tests of the day's turn set the clock a few
// seconds before it.
constexpr std::int64_t Midnight = SteppedClock::DefaultStart + 12 * MillisPerHour;

/// Five perfect levels complete both the stars and the streak.
class CloudQuests : public CloudWalletTest {
 protected:
  // Signs in, completes the quests on the server and opens their sheet. The levels are counted
  // behind the phone's back, so the refresh is needed before the badge and the cards can show
  // them. It returns with the client idle, ready for a claim.
  UI::VuskApp& OpenCompletedQuests() {
    UI::VuskApp& app = SignIn();
    server.Transact([&](Server::Services& services) {
      for (int level = 1; level <= 5; ++level) {
        // Five levels with 3 stars each make the 15 that the stars quest asks for, and the run of
        // clean perfect ones completes the streak.
        services.quests.CountCampaignLevel(player.id, level, 3, 0, /*cleanPerfect=*/true);
      }
    });
    app.Quests().RefreshDailyQuests();
    anna.Press("HomeQuests");
    anna.WaitForText("Можно забрать: 2");
    WaitUntilIdle();
    return app;
  }
};

// Plays five levels for real, then claims one reward with the full animation and the other with
// reduced motion.
TEST_F(GuestQuests, AreEarnedByPlayingAndTheirRewardFliesToTheBalances) {
  UI::VuskApp& app = phone.Launch();
  for (int level = 1; level <= 5; ++level) {
    phone.OpenLevel(level);
    phone.SolveBoard();
    phone.WaitForSheet("solo");
  }
  phone.PressText("На главную");
  world.Run(3);
  EXPECT_EQ(phone.TextOf("ClaimableQuestBadge"), "2");
  phone.Press("HomeQuests");
  EXPECT_FALSE(Claimable(phone, "Quest human_race"));
  EXPECT_EQ(StarsPromise(phone), Promise("+30", "+1"));
  phone.Press(StarsClaim);
  EXPECT_EQ(phone.TextOf("CoinPrize"), "+30");
  EXPECT_EQ(phone.TextOf("HintPrize"), "+1");
  // The 25 coins are what the five levels themselves paid, and the claim adds 30 and one hint. The
  // wallet is paid at once, before the flight below has run, and is saved already.
  EXPECT_EQ(BalanceOn(phone), (Balance{25 + 30, 1}));
  EXPECT_EQ(app.LoadGuestSave().Data().economy.wallet, BalanceOn(phone));

  // The sum is 0.32 + 0.51 + 0.62 = 1.45 s, by which time the last piece is at its icon. Six coins
  // take numbers 0 to 5, so the hint that follows them is number 6.
  world.Run(0.32 + 6 * 0.085 + 0.62);
  EXPECT_EQ(NodesNamed(phone, "QuestFlyingCoin ", Search::IncludeInactive).size(), 6U);
  const Vec2 hints = app.Home().homeHintArt->WorldBounds().Centre();
  EXPECT_LT(Distance(phone.Find("QuestFlyingHint 6")->WorldPosition(), hints), 20);
  phone.ExpectNoRefusal("The claim");
  phone.PressText("Отлично");
  world.Run(0.2);
  EXPECT_FALSE(phone.Find("QuestRewardFlightLayer"));
  EXPECT_FALSE(Claimable(phone, "Quest campaign_stars"));

  app.progress.Data().reducedMotion = true;
  // The card itself is pressed here, not its claim button: both have to claim. With reduced motion
  // the reward is paid without a flight layer.
  phone.Press("Quest perfect_streak");
  phone.ExpectNoRefusal("The claim on the whole card");
  world.Run(0.6);
  EXPECT_EQ(phone.TextOf("CoinPrize"), "+90");
  EXPECT_EQ(BalanceOn(phone), (Balance{25 + 30 + 90, 1}));
  EXPECT_FALSE(phone.Find("QuestRewardFlightLayer"));
  EXPECT_FALSE(phone.Find("ClaimableQuestBadge"));
}

// Starts from a race that counts and spoils one condition at a time, each on a fresh copy, so each
// condition must be enough to refuse it alone: 11 of 12 levels done, a third player, a surrender,
// another type of duel.
TEST_F(GuestQuests, OnlyARaceThatBothPlayersFinishedCounts) {
  using Room = Networking::RoomSnapshot;
  UI::VuskApp& app = phone.Launch();
  const Networking::RoomPlayer finisher{.finishedAt = 1, .completed = 12, .phase = "finished"};
  const Room race{.code = "ABCDEF",
                  .duelType = "race",
                  .matchStatus = "finished",
                  .totalLevels = 12,
                  .finishReason = "completed",
                  .players = {finisher, finisher}};
  const std::function<void(Room&)> spoilers[] = {
      [](Room& room) { room.players[1].completed = 11; }, [&](Room& room) { room.players.push_back(finisher); },
      [](Room& room) { room.finishReason = "surrender"; }, [](Room& room) { room.duelType = "classic"; }};
  for (const auto& spoil : spoilers) {
    Room spoilt = race;
    spoil(spoilt);
    app.Quests().RecordDailyHumanRace(spoilt);
    EXPECT_EQ(app.Quests().ClaimableDailyQuestCount(), 0);
  }
  app.Quests().RecordDailyHumanRace(race);
  // The refused rooms came first, so a count of exactly 1 also shows that none of them was
  // recorded.
  EXPECT_EQ(app.LoadGuestSave().Data().dailyQuests.humanRaces, 1);
}

// The server's clock is set ten minutes apart from the phone's, so a sheet that used it would show
// another countdown. The sheet starts ten seconds before midnight, and after 2.5 s the remaining
// 7.5 s read as 0:00:07.
TEST_F(GuestQuests, TheOpenSheetTurnsOnceAtTheDevicesMidnightWhateverTheServersClock) {
  world.clock.SetUtcMillis(Midnight - 10 * MillisPerSecond);
  UI::VuskApp& app = phone.Launch();
  app.progress.Data().dailyQuests.campaignStars = 15;
  app.serverOffset = 10 * MillisPerMinute;
  app.Quests().OpenDailyQuests();
  // The content is held across the wait: had the sheet been rebuilt meanwhile, this node would be
  // gone.
  const Ref<Node> today = app.sheets.Content();
  world.Run(2.5);
  EXPECT_TRUE(today);
  EXPECT_TRUE(phone.Shows("Новые через 0:00:07"));

  // This brings the time to 10.5 s, half a second past midnight. The content built for the new day
  // must then last another second, which shows that the sheet turned once and does not keep
  // rebuilding.
  world.Run(8);
  const Ref<Node> tomorrow = app.sheets.Content();
  world.Run(1);
  EXPECT_TRUE(tomorrow);
  EXPECT_TRUE(phone.Shows("0 / 15"));
}

// While the outcome of one claim is unknown, the other completed card must not start a second. The
// repeat pays the usual 30 coins and one hint.
TEST_F(CloudQuests, ALostClaimBlocksTheCardsUntilItIsRepeatedAndPaysOnce) {
  OpenCompletedQuests();
  anna.network.FailNext("/api/quests/claim", Fault::LoseRequest());
  anna.Press(StarsClaim);
  WaitUntilIdle();
  EXPECT_FALSE(Claimable(anna, "Quest perfect_streak"));

  anna.PressText("Повторить незавершённую награду");
  anna.WaitForText("Задание выполнено");
  world.Run(0.5);
  EXPECT_TRUE(anna.Find("QuestRewardFlightLayer"));
  ExpectBalance({30, 1});

  // Signing out during the flight must remove its layer and the account's quests along with it.
  anna.App().Account().Logout();
  anna.WaitFor("the sign-out", [&] { return !anna.App().HasAccount(); }, 0.3);
  EXPECT_FALSE(anna.Find("QuestRewardFlightLayer"));
  EXPECT_EQ(anna.App().Quests().ClaimableDailyQuestCount(), 0);
}

TEST_F(CloudQuests, TheRewardNamesTheServersQuestAsPlainText) {
  // Set before the sign-in, so that the first quests fetched already carry the tags. The screen
  // has to show them with ‹ and ›, which the text renderer does not read as markup.
  anna.network.FailAlways("/api/quests", Fault::Edit([](const std::string& body) {
                            return ReplaceAll(body, R"("15 новых звёзд")", R"("<b>15</b> новых звёзд")");
                          }));
  OpenCompletedQuests();
  EXPECT_EQ(StarsPromise(anna), Promise("+30", "+1"));
  anna.Press(StarsClaim);
  anna.WaitForText("Задание выполнено");
  anna.ExpectNoRefusal("The claim");
  EXPECT_EQ(anna.TextOf("CoinPrize"), "+30");
  ExpectBalance({30, 1});
  EXPECT_TRUE(anna.FindText("‹b›15‹/b› новых звёзд"));
  EXPECT_FALSE(anna.Shows("<b>"));
}

// Two players share one phone. Anna's unfinished claim has to survive the kill and the sign-out,
// stay hidden from Boris and be offered again when she returns.
TEST_F(CloudQuests, AClaimCutShortByAKillWaitsForItsOwnPlayer) {
  OpenCompletedQuests();
  const TestPlayer boris = server.Register("boris");
  anna.network.FailNext("/api/quests/claim", Fault::LoseRequest());
  anna.Press(StarsClaim);
  WaitUntilIdle();
  anna.Kill();
  anna.Launch();
  WaitUntilIdle();
  anna.App().Account().Logout();

  // Boris gets the same two completed quests, so his claim is for the same quest as Anna's pending
  // one and a mix-up of the two would show.
  server.Transact([&](Server::Services& services) {
    for (int level = 1; level <= 5; ++level) {
      services.quests.CountCampaignLevel(boris.id, level, 3, 0, /*cleanPerfect=*/true);
    }
  });
  anna.SignIn("boris", ServerRig::Password);
  WaitUntilIdle();
  EXPECT_FALSE(anna.App().Account().HasPendingQuestClaim());
  anna.Press("HomeQuests");
  anna.WaitForText("Можно забрать: 2");
  WaitUntilIdle();
  anna.Press(StarsClaim);
  anna.WaitForText("Задание выполнено");
  anna.ExpectNoRefusal("Boris's claim");
  EXPECT_EQ(server.WalletOf("boris"), (Balance{30, 1}));
  anna.App().Account().Logout();

  anna.SignIn("anna", ServerRig::Password);
  WaitUntilIdle();
  anna.Press("HomeQuests");
  anna.PressText("Повторить незавершённую награду");
  anna.WaitForText("Задание выполнено");
  ExpectBalance({30, 1});
  // Read again after Anna's repeat, to show that her claim did not pay into his wallet.
  EXPECT_EQ(server.WalletOf("boris"), (Balance{30, 1}));
}

// The cards are built during a fetch that takes one second, so they start disabled. They must
// enable themselves when it ends, without the sheet being opened again.
TEST_F(CloudQuests, CardsBuiltWhileTheClientIsBusyWakeUpWhenItIsFree) {
  UI::VuskApp& app = OpenCompletedQuests();
  anna.network.FailNext("/api/quests", Fault::Delay(1));
  app.Quests().RefreshDailyQuests();
  app.Quests().OpenDailyQuests();
  EXPECT_FALSE(anna.Enabled(StarsClaim));
  world.Run(1.2);
  EXPECT_TRUE(anna.Enabled(StarsClaim));
}

// The answer arrives when the phone is already on the practice save, so neither a receipt nor the
// account's coins may appear there.
TEST_F(CloudQuests, AClaimAnsweredAfterASwitchToPracticeShowsNothing) {
  UI::VuskApp& app = OpenCompletedQuests();
  anna.network.FailNext("/api/quests/claim", Fault::Delay(1));
  anna.Press(StarsClaim);
  app.Saves().SwitchGuestPractice();
  world.Run(2);
  EXPECT_NE(anna.SheetKind(), "reward-receipt");
  EXPECT_EQ(BalanceOn(anna), Balance());
}

TEST_F(CloudQuests, YesterdaysQuestsAreNeverShownAndAFailedFetchCanBeRepeated) {
  // Behind the server, so that quests that outlived the server's midnight would show on a screen that read the phone's
  // clock. A phone ahead would reach its own new day first, and until a room, a cup or the storm has told it the
  // server's time, ask for the account, and the quests with it, every few seconds: the fetches counted here are the
  // quests' own.
  anna.clock.offsetMillis = BorisAheadMillis;
  world.clock.SetUtcMillis(Midnight - 20 * MillisPerSecond);
  OpenCompletedQuests();
  anna.network.FailAlways("/api/quests", Fault::LoseRequest());
  // Forgetting the earlier requests makes the count below cover the turn of the day alone. The 30
  // s run crosses midnight, and one failed fetch must not be followed by others until the player
  // asks.
  anna.network.ForgetSent();
  world.Run(30);
  EXPECT_FALSE(anna.Find("Quest campaign_stars"));
  EXPECT_EQ(anna.network.Sent("/api/quests").size(), 1U);

  anna.network.StopFailing();
  anna.PressText("Обновить задания");
  anna.WaitForText("0 / 15", 1);
}

}  // namespace
}  // namespace Vusk::Testing
