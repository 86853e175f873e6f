// A room left in the middle: paused for minutes, resized, signed out of, or left for another mode and come back to.
#include "app/menus/modes_menu.hpp"
#include "app/shell/navigator.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/client/session/room_session_store.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "tests/rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

// While this setting exists, the game can go back to its room after a restart; a room that is over
// must remove it.
constexpr const char* SessionKey = Networking::RoomSessionStore::SessionKey;

// There is no SetUp here, because some tests need a guest and others a signed-in player with
// coins. Each test launches its own phones.
class RoomSeams : public RoomsTest {
 protected:
  /// Nothing is on its way and nothing waits to be sent.
  static void WaitForQuiet(GamePhone& phone) {
    // The room client and the account keep separate busy flags, and either one may still have a
    // request out.
    phone.WaitFor("a quiet room client", [&] { return !phone.App().networkBusy && !phone.App().Account().Busy(); });
  }
};

TEST_F(RoomSeams, ADuelPausedForMinutesIsLostByTheAbsentPlayerAndEndsCleanly) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  anna.MakeMove();
  anna.Pause();
  anna.Resize(720, 1280);
  world.Run(1);
  // The second before this lets requests that were out at the pause finish. From here on a paused
  // game must send nothing.
  anna.network.ForgetSent();
  // The rival keeps polling; the server gives the absent player sixty seconds.
  for (int second = 0; second < 180; second += 2) {
    // Steps of two seconds keep the rival present for the server, while Anna's silence of three
    // minutes is well past her sixty seconds.
    world.Run(2);
    rival.Poll();
  }
  EXPECT_TRUE(anna.network.Sent("/api/rooms/").empty());
  anna.Resume();
  anna.WaitForSheet("room-final");
  EXPECT_EQ(RoomOf(anna).finishReason, "disconnect");
  EXPECT_FALSE(Stored(anna, SessionKey));
  EXPECT_FALSE(anna.App().CanPlay());
  // The first Back closes the result sheet, the second leaves the room.
  anna.Back();
  anna.Back();
  EXPECT_FALSE(anna.App().room);
  WaitForQuiet(anna);
}

// The result must be shown once: it is still there after the pause, and once closed it does not
// come back with later updates.
TEST_F(RoomSeams, AFinishedDuelPausedAndResizedIsAnnouncedOnceAndLeavesNothingBusy) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  PlayToTheEnd(anna);
  anna.WaitForSheet("room-final");
  anna.Pause();
  world.Run(90);
  anna.Resume();
  anna.Resize(720, 1280);
  world.Run(3);
  EXPECT_EQ(anna.SheetKind(), "room-final");
  EXPECT_FALSE(anna.App().networkBusy);
  anna.Back();
  // Three seconds with the sheet closed give a repeated announcement the chance to appear.
  world.Run(3);
  EXPECT_EQ(anna.SheetKind(), "");
  EXPECT_FALSE(anna.App().networkBusy);
  anna.Back();
  EXPECT_FALSE(anna.App().room);
}

TEST_F(RoomSeams, ARankedRacePausedForMinutesGoesOnWithoutThePlayerAndPaysOnce) {
  LaunchSignedIn(anna, "anna", 100);
  RoomSeat host = FundedSeat("vera");
  JoinRankedRace(host);
  // One field is solved first, so she drops out of a race in which she has already made progress.
  anna.SolveBoard();
  anna.Pause();
  // The host races on alone, and the server gives the race up for the absent player.
  for (int second = 0; second < 660; second += 5) {
    world.Run(5);
    // The poll keeps the host present and tells whether there is still a field to solve. Once the
    // race is over, the loop only lets the time run out.
    if (host.Poll().status == RoomStatus::Playing) {
      host.SolveField();
    }
  }
  anna.Resume();
  anna.WaitForSheet("race-final");
  EXPECT_TRUE(anna.Shows("Гонка завершена. Один из игроков потерял связь."));
  EXPECT_FALSE(Stored(anna, SessionKey));
  WaitForIdleAccount(anna);
  anna.WaitFor("the wallet", [&] { return anna.App().Wallet().WalletCoins() == server.WalletOf("anna").coins; });
  // Both began with 100 and staked 20. The winner's prize of 40 gives 80 + 120 = 200, so no coin
  // is lost or paid twice.
  EXPECT_EQ(server.WalletOf("anna").coins + server.WalletOf("vera").coins, 200);
  EXPECT_EQ(server.WalletOf("vera").coins, 120);
}

// The reply is still on its way when the game is paused, and twenty seconds is within the time the
// server grants. After the return the move must be neither lost nor sent as a second one.
TEST_F(RoomSeams, ADuelPausedForSecondsGoesOnWithEveryMoveCountedOnce) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  anna.network.FailNext("/action", Fault::Delay(2));
  anna.MakeMove();
  anna.Pause();
  world.Run(20);
  rival.Poll();
  anna.Resize(540, 1200);
  anna.Resume();
  WaitForPlay(anna);
  WaitForQuiet(anna);
  // Checked before the field is solved, when the single move is all there is to count.
  EXPECT_EQ(rival.Poll().players.at(1).moves, 1);
  anna.SolveBoard();
  anna.WaitForSheet("room-stage");
  EXPECT_EQ(rival.Poll().players.at(1).completed, 1);
}

// Signing out counts as giving up: the host wins the prize of 40 and ends with 120, and Anna's
// stake stays spent.
TEST_F(RoomSeams, SigningOutOfARankedRaceGivesItUpAndEveryCoinIsAccountedFor) {
  LaunchSignedIn(anna, "anna", 100);
  RoomSeat host = FundedSeat("vera");
  JoinRankedRace(host);
  EXPECT_EQ(server.WalletOf("anna").coins, 80);
  anna.SolveBoard();
  anna.App().Account().Logout();
  anna.WaitFor("the home screen", [&] { return !anna.App().room && !anna.App().gameVisible; });
  EXPECT_FALSE(Stored(anna, SessionKey));
  EXPECT_FALSE(anna.App().CanPlay());
  // The extra seconds would reveal a second leave request.
  world.Run(3);
  EXPECT_EQ(anna.network.Sent("/leave").size(), 1);
  EXPECT_EQ(host.Poll().status, RoomStatus::Finished);
  EXPECT_EQ(server.WalletOf("vera").coins, 120);
  EXPECT_EQ(server.WalletOf("anna").coins, 80);

  // Signing in again must neither bring back the abandoned race nor show an outdated wallet.
  anna.SignIn("anna", ServerRig::Password);
  WaitForIdleAccount(anna);
  EXPECT_EQ(anna.App().Wallet().WalletCoins(), 80);
  EXPECT_FALSE(anna.App().room);
}

// Leaving a started board for a room counts as not finishing it, whichever way the room is
// entered.
TEST_F(RoomSeams, ABoardLeftForARoomAfterAMoveBreaksTheGuestsStreak) {
  anna.Launch();
  anna.OpenLevel(1);
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  const auto streak = [&] { return anna.App().progress.Data().dailyQuests.perfectStreak; };
  // Proves that the solved level did raise the streak, so the zeros below mean it was broken and
  // not that it never began.
  ASSERT_EQ(streak(), 1);
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"a link", [&] { anna.OpenLink(LinkTo(rival.Create(DuelType::Classic).code)); }},
      {"the weekly team room", [&] { OpenWeeklyTeamRoom(anna); }},
  };
  for (const auto& [way, leave] : ways) {
    // The round before has broken the streak, so it is put back to 1 to make the next break
    // visible.
    anna.App().progress.Data().dailyQuests.perfectStreak = 1;
    anna.OpenLevel(30);
    anna.MakeMove();
    leave();
    WaitForQuiet(anna);
    EXPECT_TRUE(anna.App().room) << way;
    EXPECT_EQ(streak(), 0) << way;
    // The next round has to start from a campaign board outside any room.
    anna.App().Bridge().LeaveRoom();
  }
}

TEST_F(RoomSeams, ABoardLeftForAnInvitationEndsItsVerifiedRun) {
  // Level 30 needs the 29 before it cleared. That is done on the server, so the phone has to
  // refresh its account before it knows.
  server.ClearCampaign(LaunchSignedIn(anna, "anna"), 29);
  anna.App().Account().Refresh();
  WaitForIdleAccount(anna);
  anna.OpenLevel(30);
  anna.MakeMove();
  // The run begins only after an answer from the server. Without this wait the last check could
  // pass because there had never been a run.
  anna.WaitFor("the verified run", [&] { return anna.App().Account().ActiveRun() != nullptr; });
  anna.OpenLink(LinkTo(rival.Create(DuelType::Classic).code));
  WaitForPlay(anna);
  EXPECT_FALSE(anna.App().Account().ActiveRun());
}

// The seat is kept while the player is elsewhere, so the link resumes the room instead of joining
// it again.
TEST_F(RoomSeams, ADuelLeftForTheCampaignAndAPauseIsTakenUpAgainByItsLink) {
  LaunchSignedIn(anna, "anna");
  JoinRival(DuelType::Classic);
  anna.App().Navigation().LoadCampaign(1);
  anna.SolveBoard();
  world.Run(3);
  // JoinRival forgot the earlier traffic, so this shows that the room is not polled while the
  // campaign is on screen.
  EXPECT_TRUE(anna.network.Sent("/api/rooms/").empty());
  anna.Pause();
  // Thirty seconds away, with the few before it, stays below the sixty after which the duel would
  // be lost.
  world.Run(30);
  anna.Resume();
  anna.Resize(360, 800);
  anna.OpenLink(LinkTo(rival.code));
  WaitForPlay(anna);
  EXPECT_EQ(anna.App().level.id, RoomOf(anna).currentLevel->id);
  // A second join request would mean the phone had asked for a new seat.
  EXPECT_TRUE(anna.network.Sent("/join").empty());
  anna.SolveBoard();
  anna.WaitForSheet("room-stage");
}

// A ranked search takes the stake only when a rival is found, so cancelling it has to leave all
// 100 coins in place.
TEST_F(RoomSeams, SigningOutDuringARankedSearchCancelsItAndChargesNothing) {
  const TestPlayer account = LaunchSignedIn(anna, "anna", 100);
  SearchRankedRace(anna);
  anna.WaitForText("Без соперника списания нет.");
  anna.Resize(720, 1280);
  EXPECT_TRUE(anna.App().Rooms().IsMatchmaking());

  anna.App().Account().Logout();
  // Waits for the cancellation as well as the search, because the phone can stop searching before
  // the server has confirmed it.
  WaitForTheSearchToEnd(anna);
  EXPECT_EQ(anna.SheetKind(), "");
  // A rival who arrives now finds nobody waiting.
  LaunchSignedIn(boris, "boris", 100);
  world.Run(5);
  EXPECT_EQ(server.WalletOf("anna").coins, 100);
  EXPECT_EQ(SearchStatusOf(account), "idle");
  EXPECT_FALSE(boris.App().room);

  anna.SignIn("anna", ServerRig::Password);
  WaitForIdleAccount(anna);
  EXPECT_FALSE(anna.App().room || anna.App().Rooms().IsMatchmaking());
  EXPECT_EQ(anna.App().Wallet().WalletCoins(), 100);
}

// The pause ends the search on the server too. The sheet stays open, and its button must work
// again without the sheet being reopened.
TEST_F(RoomSeams, ASearchEndedByAPauseLeavesItsSheetReadyForTheNext) {
  const TestPlayer account = LaunchSignedIn(anna, "anna");
  anna.App().Matchmaking().OpenQuickRace();
  world.Frames();
  anna.PressText("Встать в очередь");
  anna.WaitForText("Можно отменить поиск в любой момент.");
  anna.Pause();
  world.Run(120);
  anna.Resume();
  anna.Resize(720, 1280);
  WaitForTheSearchToEnd(anna);
  EXPECT_EQ(SearchStatusOf(account), "idle");
  ASSERT_EQ(anna.SheetKind(), "matchmaking");
  EXPECT_TRUE(anna.Enabled("Button Встать в очередь"));
  anna.PressText("Встать в очередь");
  anna.WaitForText("Можно отменить поиск в любой момент.");
  anna.PressText("Отмена");
}

// The cancellation cannot reach the server when the window closes, so it has to be remembered and
// sent at the next start.
TEST_F(RoomSeams, ASearchWhoseWindowIsClosedIsCancelledAtTheNextStart) {
  const TestPlayer account = LaunchSignedIn(anna, "anna", 100);
  SearchRankedRace(anna);
  anna.WaitForText("Без соперника списания нет.");
  anna.network.unplugged = true;
  anna.Close();
  anna.network.unplugged = false;
  // Makes sure the server still has her in the queue; otherwise the wait after the launch would
  // prove nothing.
  ASSERT_NE(SearchStatusOf(account), "idle");

  anna.Launch();
  anna.WaitFor("the cancellation", [&] { return SearchStatusOf(account) == "idle"; });
  WaitForIdleAccount(anna);
  // The server's status and the phone's own note of an open cancellation are cleared separately,
  // so both are awaited.
  anna.WaitFor("a free queue", [&] { return !anna.App().Rooms().HasPendingMatchmakingCancellation(); });
  LaunchSignedIn(boris, "boris", 100);
  world.Run(5);
  EXPECT_FALSE(boris.App().room);
  EXPECT_EQ(server.WalletOf("anna").coins, 100);
}

TEST_F(RoomSeams, ACoopRoomWaitsThroughAPauseAndARestartAndIsPlayedToItsEnd) {
  anna.Launch();
  boris.Launch();
  PlayWeeklyTeamRoom(anna, boris);

  boris.Pause();
  boris.Resize(720, 1280);
  world.Run(40);
  boris.Resume();
  // Anna's game dies and comes back into the room.
  anna.Kill();
  anna.Launch();
  WaitForStatus(anna, RoomStatus::Playing);
  // Longer frames, 0.2 seconds instead of the fixture's 0.05, need a quarter of the steps for the
  // same time while the board is played through.
  world.frameSeconds = 0.2;
  const auto over = [&] { return RoomOf(anna).status == RoomStatus::Finished; };
  while (!over()) {
    // The partners take turns, so the one who can play now makes the move.
    GamePhone& mover = anna.App().CanPlay() ? anna : boris;
    const int revision = RoomOf(mover).revision;
    // Only the first tap of the solution is used; the rest is worked out anew from the board of
    // whoever moves next.
    mover.TapChip(WinningTaps(mover.App().level, mover.App().state).front());
    // Both phones must have passed the old revision before the next mover is chosen. A phone that
    // lags behind could still believe it is its turn.
    mover.WaitFor("the next turn", [&] {
      return RoomOf(anna).revision > revision && RoomOf(boris).revision > revision &&
             (over() || anna.App().CanPlay() || boris.App().CanPlay());
    });
  }
  for (GamePhone* phone : {&anna, &boris}) {
    phone->WaitForSheet("room-final");
    EXPECT_TRUE(phone->Shows("На одной волне!"));
    EXPECT_FALSE(Stored(*phone, SessionKey));
  }
}

TEST_F(RoomSeams, ACoopRoomSignedOutOfClosesForThePartnerWithNothingLeftBusy) {
  LaunchSignedIn(anna, "anna");
  boris.Launch();
  PlayWeeklyTeamRoom(anna, boris);

  anna.App().Account().Logout();
  anna.WaitFor("the home screen", [&] { return !anna.App().room && !anna.App().gameVisible; });
  // The partner may have lost the room already or may still be looking at its final state; both
  // count as ended.
  boris.WaitFor("the room to end", [&] { return !boris.App().room || IsFinalSnapshot(RoomOf(boris)); });
  EXPECT_FALSE(boris.App().networkBusy);
  EXPECT_FALSE(boris.App().CanPlay());
  boris.Back();
  boris.Back();
  EXPECT_FALSE(boris.App().room);
  EXPECT_FALSE(Stored(boris, SessionKey));
}

// Signing out is tried at two moments, while the fields are being prepared and in the middle of
// the race. Neither may leave a timer, a sheet or a race behind for the next sign-in.
TEST_F(RoomSeams, APracticeRaceIsOverForGoodWhenThePlayerSignsOutDuringItOrItsPreparation) {
  LaunchSignedIn(anna, "anna");
  const auto start = [&] {
    anna.App().Modes().OpenRaceChoices();
    anna.PressText("Тренировка");
    anna.PressText("Обычный");
    anna.PressText("Начать гонку");
  };
  const auto signOutAndIn = [&] {
    anna.App().Account().Logout();
    WaitForIdleAccount(anna);
    EXPECT_FALSE(anna.App().IsPracticeRace());
    // Long past the race's time limit.
    world.Run(620);
    EXPECT_EQ(anna.SheetKind(), "");
    EXPECT_FALSE(anna.App().gameVisible);
    anna.SignIn("anna", ServerRig::Password);
    EXPECT_EQ(anna.SheetKind(), "");
    EXPECT_FALSE(anna.App().gameVisible || anna.App().IsPracticeRace());
  };

  // Holding the pool keeps the preparation from finishing, so that the sign-out falls right into
  // it.
  anna.pool.held = true;
  start();
  ASSERT_EQ(anna.SheetKind(), "race-generating");
  signOutAndIn();
  // The held work completes only now, after the race was abandoned, and its result must not open a
  // board.
  anna.pool.held = false;
  world.Run(1);
  EXPECT_FALSE(anna.App().gameVisible);

  start();
  anna.WaitForText("Поле 1 из 12");
  anna.SolveBoard();
  anna.Resize(720, 1280);
  signOutAndIn();

  start();
  anna.WaitForText("Поле 1 из 12");
  // The field solved before the sign-out does not carry over: a new race starts from zero.
  EXPECT_EQ(anna.TextOf("OwnTrack/Completed"), "0/12");
}

// The server charges the stake, but the reply arrives after the sign-out. It must not open a room
// for nobody, and the entry waits until its owner signs in again.
TEST_F(RoomSeams, APaidEntryAnsweredAfterASignOutWaitsForItsOwnerAndIsChargedOnce) {
  const TestPlayer account = LaunchSignedIn(anna, "anna", 100);
  OpenRankedConnection(anna, DuelType::Race);
  anna.PressText("Отдельная комната · пригласить");
  anna.network.FailNext("/api/rooms", Fault::Delay(3));
  anna.PressText(PayCaption);
  anna.App().Account().Logout();
  world.Run(5);
  EXPECT_FALSE(anna.App().room || anna.App().gameVisible);
  EXPECT_EQ(server.WalletOf("anna").coins, 80);

  anna.SignIn("anna", ServerRig::Password);
  WaitForIdleAccount(anna);
  // The entry was kept although a reply came, because its owner was no longer there to receive it.
  EXPECT_TRUE(anna.App().Rooms().HasPendingRankedEntry());
  OpenDuelLobby(anna);
  anna.PressText("Восстановить платный вход");
  WaitForStatus(anna, RoomStatus::Waiting);
  EXPECT_FALSE(anna.App().Rooms().HasPendingRankedEntry());
  EXPECT_EQ(server.WalletOf("anna").coins, 80);
  anna.PressText("Выйти из комнаты");
  // Leaving returns one stake of 20, and the full 100 shows that no second one had been taken.
  anna.WaitFor("the refund", [&] { return anna.App().Wallet().WalletCoins() == 100; });
  EXPECT_EQ(server.WalletOf(account.username).coins, 100);
}

TEST_F(RoomSeams, AnInvitationInTheMiddleOfAPracticeRaceEndsItForTheRoom) {
  anna.Launch();
  anna.App().Modes().OpenRaceChoices();
  anna.PressText("Тренировка");
  anna.PressText("Обычный");
  anna.PressText("Начать гонку");
  anna.WaitForText("Поле 1 из 12");
  anna.SolveBoard();
  anna.OpenLink(LinkTo(rival.Create(DuelType::Race).code));
  WaitForPlay(anna);
  EXPECT_FALSE(anna.App().IsPracticeRace());
  // The board on screen has to be the room's field and not one left over from the practice race.
  EXPECT_EQ(anna.App().level.id, RoomOf(anna).currentLevel->id);
  // Long after the practice race's time limit, only the room's own result has been shown.
  world.Run(620);
  EXPECT_FALSE(anna.Shows("Практика без рейтинга."));
  EXPECT_FALSE(anna.Shows("Бот взял эту гонку"));
  EXPECT_TRUE(anna.App().room);
}

// Three ways out of a live ranked race are tried. Each must be refused with a message, while the
// room and the opponent's game go on.
TEST_F(RoomSeams, ALiveRankedRaceIsNotLeftUnaskedForAnotherMode) {
  // Each round ends with a deliberate leave that costs 20, so 100 coins go down to 40 over the
  // three rounds and every entry can be paid.
  LaunchSignedIn(anna, "anna", 100);
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"a practice race",
       [&] {
         anna.App().Modes().OpenRaceChoices();
         anna.PressText("Тренировка");
         anna.PressText("Начать гонку");
       }},
      {"a race against a stranger",
       [&] {
         anna.App().Modes().OpenRaceChoices();
         anna.PressText("С игроком");
         anna.PressText("Встать в очередь");
       }},
      {"the weekly room", [&] { OpenWeeklyTeamRoom(anna); }},
  };
  for (const auto& [way, go] : ways) {
    SCOPED_TRACE(way);
    RoomSeat host = FundedSeat(std::string("host") + std::to_string(&way - &ways[0].first));
    JoinRankedRace(host);
    anna.Back();
    // Back hides the board but keeps the room, so the other modes can be reached while the race is
    // still live.
    ASSERT_TRUE(anna.App().room && !anna.App().gameVisible);
    anna.network.ForgetSent();
    go();
    world.Run(2);
    EXPECT_TRUE(anna.network.Sent("/leave").empty());
    EXPECT_EQ(host.Poll().status, RoomStatus::Playing);
    EXPECT_TRUE(anna.App().room);
    EXPECT_FALSE(anna.App().IsPracticeRace());
    // Which of the two messages appears depends on the mode that refuses, and either one will do.
    EXPECT_TRUE(anna.ToastText() == "Сначала заверши текущую рейтинговую игру." ||
                anna.ToastText() == "Сначала выйди из текущей комнаты.")
        << anna.ToastText();
    // Leaving on purpose still works, and costs the stake.
    anna.App().Bridge().LeaveRoom();
    // Lets the host see the end of the race before the next round invites Anna to a new one.
    host.Poll();
    world.Run(2);
  }
}

}  // namespace
}  // namespace Vusk::Testing
