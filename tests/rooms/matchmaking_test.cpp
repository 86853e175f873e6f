/*
 * Exercises the search for an opponent from the sheet to the server and back, above all the ways
 * in which a search ends. SetUp signs Anna in with 100 coins; the opponent is Boris's phone or a
 * seat that queues on the server without one. Tests compare what the phone shows with the search
 * status and wallets on the server, since a cancelled search must be gone on both sides.
 * WaitForCancellation comes before those checks, because the client keeps a cancellation pending
 * until it is confirmed.
 */
#include "account/wire/served_board.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/client/queue/cancellation_ledger.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"
#include "tests/rooms/rooms_test.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {
namespace {

constexpr const char* LedgerKey = Networking::CancellationLedger::QueueCleanupKey;

class Matchmaking : public RoomsTest {
 protected:
  void SetUp() override { account = LaunchSignedIn(anna, "anna", 100); }

  void OpenFreeRace() {
    anna.App().Matchmaking().OpenQuickRace();
    world.Frames();
  }

  void SearchFreeRace() {
    OpenFreeRace();
    anna.PressText("Встать в очередь");
    anna.WaitForText("Можно отменить поиск в любой момент.");
  }

  void WaitForCancellation() {
    anna.WaitFor("the cancellation", [&] { return !anna.App().Rooms().HasPendingMatchmakingCancellation(); });
  }

  std::string StatusOnServer() { return SearchStatusOf(account); }

  TestPlayer account;
};

TEST_F(Matchmaking, FindsARankedRaceWhoseWinnerTakesBothStakes) {
  LaunchSignedIn(boris, "boris", 100);
  SearchRankedRace(anna);
  anna.WaitForText("Без соперника списания нет.");
  // Queueing is free: a stake of 20 is taken from each side only when the match is made, leaving
  // 80, and the winner ends at 80 + 40 = 120.
  EXPECT_EQ(server.WalletOf("anna").coins, 100);
  EXPECT_GE(anna.App().Rooms().OnlineCount(), 1);

  SearchRankedRace(boris);
  boris.WaitForSheet("room-lobby");
  EXPECT_FALSE(boris.App().gameVisible);
  WaitForPlay(anna);
  EXPECT_EQ(anna.App().Wallet().WalletCoins(), 80);

  // Anna is the faster, but her restart costs a move.
  anna.PressText("Заново · +1 ход");
  PlayToTheEnd(anna);
  PlayToTheEnd(boris);
  anna.WaitForText("Хорошая гонка!");
  boris.WaitForText("Победа в гонке!");
  boris.WaitFor("the prize", [&] { return boris.App().Wallet().WalletCoins() == 120; });
  EXPECT_EQ(server.WalletOf("anna").coins, 80);
  EXPECT_TRUE(anna.network.Sent("/cancel").empty());

  boris.PressText("К комнатам");
  EXPECT_FALSE(boris.App().room);
}

TEST_F(Matchmaking, WhoeverLeavesAStartedRankedRaceIsShownItsResult) {
  LaunchSignedIn(boris, "boris", 100);
  SearchRankedRace(anna);
  SearchRankedRace(boris);
  WaitForPlay(anna);
  WaitForPlay(boris);

  // Leaving is settled like a lost race: Anna stays at 80 and Boris rises to 120.
  anna.Back();
  anna.PressText("Режимы");
  anna.PressText("Покинуть комнату");
  anna.WaitForText("Хорошая гонка!");
  EXPECT_TRUE(anna.Shows("Рейтинг рассчитан сервером."));
  EXPECT_FALSE(anna.App().room);
  boris.WaitForText("Победа в гонке!");
  boris.WaitFor("the prize", [&] { return boris.App().Wallet().WalletCoins() == 120; });
  EXPECT_EQ(server.WalletOf("anna").coins, 80);

  anna.PressText("На главную");
  EXPECT_EQ(anna.SheetKind(), "");
  EXPECT_FALSE(anna.App().gameVisible);
}

TEST_F(Matchmaking, IsCancelledHoweverItsSheetGoesAway) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the button", [&] { anna.PressText("Отмена"); }},
      {"the back key", [&] { anna.Back(); }},
      {"another sheet", [&] { OpenDuelLobby(anna); }},
      {"a pause",
       [&] {
         anna.Pause();
         anna.Resume();
       }},
  };
  // The ways share one phone, so each round has to end with its search cancelled before the next
  // can queue.
  for (const auto& [way, close] : ways) {
    SearchFreeRace();
    OpenFreeRace();  // Opening the sheet again is no way of closing it.
    EXPECT_TRUE(anna.App().Rooms().IsMatchmaking());
    EXPECT_FALSE(anna.Enabled("Button Встать в очередь"));
    close();
    WaitForCancellation();
    EXPECT_FALSE(anna.App().Rooms().IsMatchmaking()) << way;
    EXPECT_EQ(StatusOnServer(), "idle") << way;
  }
}

TEST_F(Matchmaking, GoesOnAfterAPassingFailureAndEndsOnARefusal) {
  OpenFreeRace();
  // The first join acts on the server but loses its answer, the second gets 429, and the third
  // passes. Equal bodies show that the last retry repeats the first request instead of starting a
  // new search.
  anna.network.FailNext("/matchmaking/join", Fault::LoseReply());
  anna.network.FailNext("/matchmaking/join", Fault::Answer(429));
  anna.PressText("Встать в очередь");
  anna.WaitForText("Связь прервалась. Повторяем поиск…");
  anna.WaitForText("Можно отменить поиск в любой момент.");
  const std::vector<HttpRequest> joins = anna.network.Sent("/matchmaking/join");
  ASSERT_EQ(joins.size(), 3);
  EXPECT_EQ(joins.front().body, joins.back().body);

  // A 403 ends the search, where the 429 above was retried.
  anna.network.FailNext("/matchmaking", Fault::Answer(403));
  anna.WaitForText("Поиск отменён. Можно начать новый.");
  EXPECT_EQ(StatusOnServer(), "idle");
}

TEST_F(Matchmaking, AMatchMadeJustBeforeTheCancellationIsLeftAndRefunded) {
  SearchRankedRace(anna);
  anna.WaitForText("Без соперника списания нет.");
  // The server makes the match and takes the stakes before Anna's client hears of it, which the 80
  // proves. The cancellation must then undo the match and bring both players back to 100.
  FundedSeat("boris").TryQueue(DuelType::Race, true);
  ASSERT_EQ(server.WalletOf("anna").coins, 80);
  anna.PressText("Отмена");
  WaitForCancellation();
  EXPECT_FALSE(anna.App().room);
  EXPECT_EQ(server.WalletOf("anna").coins, 100);
  EXPECT_EQ(server.WalletOf("boris").coins, 100);
}

TEST_F(Matchmaking, AMatchThatArrivesAfterTheCancellationIsNotEntered) {
  FundedSeat("boris").TryQueue(DuelType::Race, true);
  // Boris waits already, so this join makes the match at once, but its reply takes a second.
  // Cancel is pressed in between, and the two seconds below let the late match arrive.
  anna.network.FailNext("/matchmaking/join", Fault::Delay(1));
  SearchRankedRace(anna);
  anna.PressText("Отмена");
  world.Run(2);
  WaitForCancellation();
  EXPECT_FALSE(anna.App().room);
  EXPECT_EQ(server.WalletOf("anna").coins, 100);
}

TEST_F(Matchmaking, AMatchOnABoardThatBreaksTheRulesIsNotEnteredAndSaysWhy) {
  FundedSeat("boris").TryQueue(DuelType::Race, false);
  // The match on the server is real and only the board in the reply is changed, so the client has
  // to cancel it as well as refuse it.
  anna.network.FailNext("/matchmaking/join", Fault::Edit(WithRepeatedChipId));
  OpenFreeRace();
  anna.PressText("Встать в очередь");
  anna.WaitForText(Networking::UnplayableBoardText);
  WaitForCancellation();
  EXPECT_EQ(anna.ToastText(), Networking::UnplayableBoardText);
  EXPECT_FALSE(anna.App().room);
  EXPECT_FALSE(anna.App().gameVisible);
  EXPECT_FALSE(anna.App().Rooms().IsMatchmaking());
}

TEST_F(Matchmaking, AnUnconfirmedCancellationBlocksTheQueueAndOutlivesARestart) {
  SearchFreeRace();
  anna.network.FailAlways("/cancel", Fault::LoseRequest());
  anna.PressText("Отмена");
  OpenFreeRace();
  anna.WaitForText("Новая очередь пока заблокирована.");
  world.Run(15);
  // Three attempts are made within the 15 seconds; the button then adds a fourth.
  EXPECT_EQ(anna.network.Sent("/cancel").size(), 3);
  anna.PressText("Проверить отмену");
  anna.WaitForText("Нет подтверждения отмены.");
  EXPECT_EQ(anna.network.Sent("/matchmaking/join").size(), 1);
  EXPECT_EQ(anna.GetHost().settings.Get(LedgerKey).find(anna.App().Account().Bearer()), std::string::npos);

  anna.Kill();
  // The network mends before the relaunch, so the first attempt after it succeeds: 3 + 1 + 1 = 5
  // in all, with the body unchanged across the restart.
  anna.network.StopFailing();
  ASSERT_TRUE(anna.Launch().Rooms().HasPendingMatchmakingCancellation());
  WaitForCancellation();
  const std::vector<HttpRequest> cancellations = anna.network.Sent("/cancel");
  ASSERT_EQ(cancellations.size(), 5);
  EXPECT_EQ(cancellations.back().body, cancellations.front().body);
  EXPECT_FALSE(Stored(anna, LedgerKey));
}

}  // namespace
}  // namespace Vusk::Testing
