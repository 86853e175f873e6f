/*
 * Exercises the places where features meet: a sheet, a hint search, a held victory or a server
 * request is under way when the player pauses, resizes, leaves, closes the game, signs out or
 * follows an invitation. The solo tests hold the worker pool to keep a search pending; the online
 * ones delay or fail chosen requests on a simulated network. Each scenario then checks that
 * nothing stays busy, that late results stay off the next screen, and that hints and streaks are
 * charged to the right save. Several end by playing another board through to prove that the app
 * still works.
 */
#include <functional>

#include "account/account_client.hpp"
#include "account/wire/room_rules.hpp"
#include "app/menus/campaign_sheet.hpp"
#include "app/menus/collection_sheet.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/menus/settings_sheet.hpp"
#include "app/play/solo_hints.hpp"
#include "app/shell/daily_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "core/economy/economy_state.hpp"
#include "player/saves/save_switcher.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/race/practice_race.hpp"
#include "tests/game_rig/game_test.hpp"
#include "tests/game_rig/online_game_test.hpp"
#include "tests/server_rig/room_seat.hpp"

namespace Vusk::Testing {
namespace {

using Seams = GameTest;

/// Whatever the player left behind, the next board takes taps and is recorded.
void ExpectPlayable(GamePhone& phone, int levelId) {
  phone.OpenLevel(levelId);
  EXPECT_TRUE(phone.App().CanPlay()) << "level " << levelId;
  phone.SolveBoard();
  // The clear is looked up straight after the solve, so it has to be recorded without waiting for
  // the victory sheet.
  EXPECT_TRUE(phone.App().progress.Cleared(levelId)) << "level " << levelId;
}

TEST_F(Seams, EverySheetOfSoloPlayOutlivesALongPauseAndAResizeAndGoesWithTheBackKey) {
  // The variable is set before the launch so that the update sheet comes up by itself; the first
  // row below waits for it instead of opening it.
  phone.device.environment["VUSK_STORE_VERSION"] = "2";
  UI::VuskApp& app = phone.Launch();
  app.progress.Data().economy.wallet.hints = 3;
  // The daily task is solved in advance because ShowDaily offers the replay sheet only for a day
  // already done. The two Back presses then close the result sheet and leave the board.
  app.Daily().ShowDaily();
  phone.SolveBoard();
  phone.Back();
  phone.Back();
  // onBoard marks sheets that lie over a board. For those, level 20 is opened first, and Back must
  // reveal the board again; for the others it must reveal the home screen.
  const struct {
    const char* kind;
    bool onBoard;
    std::function<void()> open;
  } sheets[] = {
      {"store-update", false, [&] { phone.WaitForSheet("store-update"); }},
      {"daily-replay", false, [&] { app.Daily().ShowDaily(); }},
      {"settings", false, [&] { app.SettingsMenu().OpenSettings(); }},
      {"help", false, [&] { app.SettingsMenu().OpenHelp(); }},
      {"medals", false, [&] { app.Collections().OpenMedals(); }},
      {"albums", false, [&] { app.Collections().OpenAlbums(); }},
      {"campaign", false, [&] { app.Campaign().OpenCampaign(); }},
      {"modes", false, [&] { app.Modes().OpenModes(); }},
      {"hint-confirm", true, [&] { app.Hints().RequestHint(); }},
      {"solo", true, [&] { phone.SolveBoard(); }},
  };
  for (const auto& [kind, onBoard, open] : sheets) {
    SCOPED_TRACE(kind);
    if (onBoard) {
      phone.OpenLevel(20);
    }
    open();
    world.Frames();
    ASSERT_EQ(phone.SheetKind(), kind);
    phone.Pause();
    world.Run(300);
    phone.Resume();
    // The sheet must survive five minutes in the background and a new screen size, which changes
    // again below once the sheet is closed.
    phone.Resize(430, 932);
    EXPECT_EQ(phone.SheetKind(), kind);
    phone.Back();
    EXPECT_EQ(phone.SheetKind(), "");
    EXPECT_EQ(app.gameVisible, onBoard);
    phone.Resize(360, 800);
    // A second Back leaves the board where there is one, so that each row starts from home.
    phone.Back();
    EXPECT_FALSE(app.gameVisible);
  }
  ExpectPlayable(phone, 21);
  // The hint row opened the question and backed out of it without confirming, so the three hints
  // are untouched.
  EXPECT_EQ(app.progress.Data().economy.wallet.hints, 3);
}

TEST_F(Seams, AHintSearchThatOutlastsAPauseIsShownAndPaidForOnce) {
  UI::VuskApp& app = phone.Launch();
  app.progress.Data().economy.wallet.hints = 2;
  phone.OpenLevel(20);
  phone.pool.held = true;
  app.Hints().UseHintConfirmed();
  world.Frames(2);
  phone.Pause();
  world.Run(600);
  // The pool is released while the app is still paused, so the answer becomes available before the
  // screen returns and has to wait for the resume.
  phone.pool.held = false;
  phone.Resume();
  phone.Resize(360, 640);
  phone.WaitFor("the hint", [&] { return !app.solving; });
  EXPECT_NE(app.hintChip, UI::NoChip);
  EXPECT_TRUE(phone.Find("HintArrow"));
  // One of two hints is spent: the pause and the resize neither lose the answer nor charge for it
  // again.
  EXPECT_EQ(app.progress.Data().economy.wallet.hints, 1);
  EXPECT_TRUE(app.CanPlay());
}

TEST_F(Seams, AHeldVictoryWaitsOutAPauseAndAResize) {
  const UI::VuskApp& app = phone.Launch();
  // The equipped ring's burst holds the victory sheet back, which leaves a gap between the solve
  // and the sheet for the pause to fall into.
  phone.Wear(Core::CosmeticId::RingVolcano);
  phone.OpenLevel(1);
  phone.SolveBoard();
  phone.Pause();
  world.Run(120);
  // Two minutes of pause must not use up the wait: the sheet appears only once the game runs
  // again.
  EXPECT_EQ(phone.SheetKind(), "");
  phone.Resume();
  phone.Resize(360, 640);
  world.Run(0.7);
  EXPECT_EQ(phone.SheetKind(), "solo");
  EXPECT_TRUE(app.progress.Cleared(1));
  phone.PressText("Дальше");
  EXPECT_EQ(app.level.id, 2);
  EXPECT_TRUE(app.CanPlay());
}

TEST_F(Seams, WorkLeftBehindOnABoardNeverReachesTheScreenThatFollows) {
  UI::VuskApp& app = phone.Launch();
  phone.Wear(Core::CosmeticId::RingVolcano);
  // Every exit is tried twice per round, first with a hint search pending and then with a victory
  // sheet held back.
  const struct {
    const char* exit;
    std::function<void()> leave;
  } exits[] = {
      {"back", [&] { phone.Back(); }},
      {"the same level anew", [&] { app.Navigation().LoadCampaign(20); }},
      {"the duel lobby", [&] { app.Navigation().SetMode(UI::PlayMode::Duel); }},
      {"the practice race", [&] { app.Practice().StartPracticeRace(); }},
  };
  for (const auto& [exit, leave] : exits) {
    SCOPED_TRACE(exit);
    app.progress.Data().economy.wallet.hints = 1;
    phone.OpenLevel(20);
    phone.pool.held = true;
    app.Hints().UseHintConfirmed();
    world.Frames(2);
    leave();
    // The search may finish only after the player has left, so any trace of it below would come
    // from work that outlived its board.
    phone.pool.held = false;
    world.Run(2);
    EXPECT_EQ(app.hintChip, UI::NoChip);
    EXPECT_EQ(app.progress.Data().economy.wallet.hints, 1);
    EXPECT_NE(phone.ToastText(), UI::HintShownMessage);

    // Two of the exits switch to another mode, so solo is restored before the next board is
    // opened.
    app.Navigation().SetMode(UI::PlayMode::Solo);
    phone.OpenLevel(1);
    phone.SolveBoard();
    leave();
    // Two seconds is longer than the ring's 1.35-second burst, so a sheet that was still scheduled
    // would have shown by now.
    world.Run(2);
    EXPECT_NE(phone.SheetKind(), "solo");
    EXPECT_FALSE(phone.Find("VictoryMedal"));
    app.Navigation().SetMode(UI::PlayMode::Solo);
  }
  EXPECT_EQ(app.progress.Data().economy.wallet.hints, 1);
  ExpectPlayable(phone, 21);
}

TEST_F(Seams, ClosingTheGameInTheMiddleOfABoardKeepsWhatWasDone) {
  UI::VuskApp& first = phone.Launch();
  first.progress.Data().economy.wallet.hints = 2;
  phone.Wear(Core::CosmeticId::RingVolcano);
  phone.OpenLevel(1);
  phone.SolveBoard();
  // The game closes while the victory sheet is still held back, so the record found after the
  // relaunch cannot depend on that sheet.
  phone.Close();
  UI::VuskApp& second = phone.Launch();
  EXPECT_TRUE(second.progress.Cleared(1)) << "a win is saved before its sheet";

  phone.OpenLevel(20);
  phone.pool.held = true;
  second.Hints().UseHintConfirmed();
  world.Frames(2);
  // The search is still held when the app closes and is released only afterwards, when there is no
  // board left to receive the answer. The charge belongs to a delivered hint, so both hints
  // remain.
  phone.Close();
  phone.pool.held = false;
  const UI::VuskApp& third = phone.Launch();
  EXPECT_EQ(third.progress.Data().economy.wallet.hints, 2) << "a search that never ended cost nothing";
  ExpectPlayable(phone, 20);
}

class OnlineSeams : public OnlineGameTest {
 protected:
  /// The server refuses the session when the request comes back.
  static Fault Unauthorized(double delay) {
    // The request never reaches the server: the session stays valid there, and only the client
    // sees the 401, after the given delay.
    return {.reachesServer = false, .reply = HttpResponse{.status = 401}, .replyDelay = delay};
  }

  /// Signs out as the account sheet's button does, unless the server has already ended the session.
  void EndSession() {
    Networking::AccountClient& account = anna.App().Account();
    // If a request is still busy or the refusal has already signed the player out, no logout is
    // sent and the helper just waits for the session to end.
    if (account.IsSignedIn() && !account.Busy()) {
      account.Logout();
    }
    anna.WaitFor("the end of the session", [&] { return !account.IsSignedIn() && !account.Busy(); });
  }
};

TEST_F(OnlineSeams, SigningOutInTheMiddleOfABoardLeavesNothingBusyOrOpen) {
  server.Register("anna");
  server.Grant("anna", 0, 5);
  anna.Launch();
  anna.SignIn("anna", ServerRig::Password);
  UI::VuskApp& app = anna.App();
  // Each row starts one kind of work on the given catalogue level. For the last three a 401 is
  // lined up to end the session while that work is under way.
  const struct {
    const char* what;
    int board;
    std::function<void()> begin;
  } moments[] = {
      {"a move", 20, [&] { anna.MakeMove(); }},
      {"a daily task on its way", 20,
       [&] {
         anna.network.FailNext("/api/runs", Unauthorized(3));
         // The daily button is on the home screen, so the board is left first. The fault is armed
         // before the press so that the daily request meets it.
         app.Navigation().ShowHome();
         world.Frames();
         anna.Press("HomeDaily");
         world.Frames(2);
       }},
      {"a hint on its way", 1,
       [&] {
         anna.network.FailNext("/hint", Unauthorized(3));
         app.Hints().UseHintConfirmed();
         world.Frames(2);
       }},
      {"a held victory", 1,
       [&] {
         anna.network.FailNext("/submit", Unauthorized(0.3));
         anna.Wear(Core::CosmeticId::RingVolcano);
         anna.SolveBoard();
       }},
  };
  // Every round solves a new level, 2 to 5, so an earlier round's clear cannot pass for this one.
  int level = 1;
  for (const auto& [what, board, begin] : moments) {
    SCOPED_TRACE(what);
    if (!app.HasAccount()) {
      anna.SignIn("anna", ServerRig::Password);
    }
    app.Navigation().PlaySolo(*app.catalog.Get(board));
    world.Frames();
    begin();
    EndSession();
    // Six seconds outlasts the longest delay of three, so a late reply would have arrived and
    // shown its effect before the checks.
    world.Run(6);
    EXPECT_FALSE(app.gameVisible);
    EXPECT_EQ(anna.SheetKind(), "");
    EXPECT_FALSE(app.networkBusy);
    EXPECT_FALSE(app.solving);
    ExpectPlayable(anna, ++level);
  }
}

TEST_F(OnlineSeams, AnInvitationThatTakesThePlayerOffABoardGivesTheBoardUp) {
  RoomSeat host{server};
  // The streak is read from the guest save by name, so the answer does not depend on which save is
  // active.
  const auto streak = [&] { return anna.App().LoadGuestSave().Data().dailyQuests.perfectStreak; };
  anna.Launch();
  anna.OpenLevel(1);
  anna.SolveBoard();
  // The perfect solve of level 1 made the streak 1. A single move on level 30 makes that board
  // count as played, so leaving it costs the streak.
  anna.OpenLevel(30);
  anna.MakeMove();
  ASSERT_EQ(streak(), 1);
  anna.OpenLink("https://vusk.example/join/" + host.Create(Networking::DuelType::Classic).code);
  anna.WaitFor("the room", [&] { return anna.App().room.has_value(); });
  EXPECT_EQ(streak(), 0) << "a board that was played and left counts as given up";

  anna.App().Rooms().Leave();
  anna.App().Navigation().ShowHome();
  server.Register("anna");
  anna.SignIn("anna", ServerRig::Password);
  anna.OpenLevel(1);
  // Requests sent so far are forgotten so that the abandon call found below can only come from
  // this invitation. A signed-in player's board is a run on the server, so giving it up is a
  // request and not a change to the guest streak.
  anna.network.ForgetSent();
  anna.OpenLink("https://vusk.example/join/" + RoomSeat(server).Create(Networking::DuelType::Classic).code);
  anna.WaitFor("the run's end on the server", [&] { return !anna.network.Sent("/api/runs/abandon").empty(); });
  EXPECT_EQ(anna.App().Account().ActiveRun(), nullptr);
}

TEST_F(OnlineSeams, ADailyTaskThatNeverComesFreesTheScreenAfterAPauseAndAResize) {
  LaunchSignedIn(anna, "anna");
  const UI::VuskApp& app = anna.App();
  // The reply would take 600 seconds, but only 300 of pause and at most 60 of waiting pass. The
  // app must therefore give up by itself, not because the answer came.
  anna.network.FailNext("/api/runs", Fault::Delay(600));
  anna.Press("HomeDaily");
  world.Frames(2);
  ASSERT_TRUE(app.networkBusy);
  anna.Pause();
  world.Run(300);
  anna.Resume();
  anna.Resize(360, 640);
  anna.WaitFor("the end of the wait", [&] { return !app.networkBusy; }, 60);
  EXPECT_FALSE(app.gameVisible);
  // FailNext covers a single request, so the second press goes through and opens the daily board.
  anna.Press("HomeDaily");
  anna.WaitFor("the daily board", [&] { return app.gameVisible && !app.dailyDate.empty(); });
  EXPECT_TRUE(app.CanPlay());
}

TEST_F(OnlineSeams, ASwitchOfSaveThatLandsOnABoardGivesItUpOnTheSaveItWasPlayedOn) {
  server.Register("anna");
  UI::VuskApp& app = anna.Launch();
  Networking::AccountClient& account = app.Account();
  const auto streak = [&] { return app.LoadGuestSave().Data().dailyQuests.perfectStreak; };
  const auto startStreak = [&] {
    anna.OpenLevel(1);
    anna.SolveBoard();
  };
  // The order of rows matters. The first leaves the player signed in for the second, which signs
  // out; the third signs in again and stays so for the fourth. prepare builds a guest streak of 1,
  // and land carries out the switch with level 30 half played.
  const struct {
    const char* what;
    std::function<void()> prepare;
    std::function<void()> land;
    int streakAfter;
  } switches[] = {
      {"a sign-in begun before the board",
       [&] {
         startStreak();
         // The login is held back for ten seconds so that level 30 can be opened and played as a
         // guest before it lands.
         anna.network.FailNext("/api/auth/login", Fault::Delay(10));
         account.Login("anna", ServerRig::Password);
       },
       [&] { anna.WaitFor("the sign-in", [&] { return account.IsSignedIn() && !account.Busy(); }); }, 0},
      {"a sign-out in local practice",
       [&] {
         app.Saves().SwitchGuestPractice();
         startStreak();
       },
       [&] { EndSession(); }, 0},
      {"a return to the cloud path",
       [&] {
         anna.SignIn("anna", ServerRig::Password);
         app.Saves().SwitchGuestPractice();
         startStreak();
       },
       [&] { app.Saves().SwitchCloudPractice(); }, 0},
      {"a sign-out on the cloud path",
       [&] {
         app.Saves().SwitchGuestPractice();
         startStreak();
         // Returning to the cloud path before level 30 is opened means that board is not played on
         // the guest save, so signing out leaves the guest streak at 1.
         app.Saves().SwitchCloudPractice();
       },
       [&] { EndSession(); }, 1},
  };
  for (const auto& [what, prepare, land, streakAfter] : switches) {
    SCOPED_TRACE(what);
    prepare();
    const bool signedIn = app.HasAccount();
    anna.OpenLevel(30);
    anna.MakeMove();
    ASSERT_EQ(streak(), 1);
    // Guards the scenario itself: if the delayed sign-in had already landed, the switch would not
    // interrupt the board and the checks below would prove nothing.
    ASSERT_EQ(app.HasAccount(), signedIn) << "the switch must land on the board";
    land();
    EXPECT_FALSE(app.gameVisible);
    EXPECT_EQ(streak(), streakAfter) << "a board left unfinished on the local path counts as given up, and only there";
  }
}

}  // namespace
}  // namespace Vusk::Testing
