/*
 * Checks the frame around the boards: where the app opens, what Back and Home do, what a pause
 * saves, how layouts follow the screen, and how the daily task and rooms enter it. Tests drive the
 * phone by presses or call the app's own services, then compare the text shown with the app's
 * state. Room tests plant a snapshot in the app instead of using a server, so the outgoing action
 * event is the place where a tap can be seen.
 */
#include "app/play/board_play.hpp"
#include "app/shell/daily_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

class Shell : public GameTest {
 protected:
  /// Holds a co-op room, as if the room client had delivered it, and shows its board.
  Networking::RoomSnapshot& EnterCoopRoom() {
    UI::VuskApp& app = phone.Launch();
    const Core::Level& level = *app.catalog.Get(20);
    app.room = {.code = "ABC123",
                .mode = Networking::RoomMode::Coop,
                .status = Networking::RoomStatus::Playing,
                .revision = 7,
                .currentLevel = level,
                .board = Core::PuzzleEngine::Initial(level),
                .players = {{.name = "Аня"}, {.name = "Борис"}}};
    app.Navigation().SetMode(UI::PlayMode::Coop);
    world.Frames();
    // The reference is to the snapshot held by the app, so a test that changes turn or status
    // changes what the app sees. It must not be used once the room is reset.
    return *app.room;
  }
};

TEST_F(Shell, OpensAtHomeOnTheLastLevelThatCanStillBeOpened) {
  phone.Launch();
  phone.ClearCampaign(5);
  // With five levels cleared, level 6 is the furthest that can be opened. A last level of 3 is
  // kept, while 40 and 99999 fall back to 6.
  for (const auto& [lastSolo, resumed] : {std::pair(3, 3), std::pair(40, 6), std::pair(99999, 6)}) {
    phone.App().progress.Data().lastSolo = lastSolo;
    const UI::VuskApp& app = phone.Launch();
    EXPECT_FALSE(app.gameVisible);
    EXPECT_EQ(app.level.id, resumed) << "after " << lastSolo;
  }
}

TEST_F(Shell, RefusesALockedLevel) {
  const UI::VuskApp& app = phone.Launch();
  app.Navigation().LoadCampaign(2);
  EXPECT_FALSE(app.gameVisible);
  EXPECT_EQ(phone.ToastText(), "Сначала пройди предыдущий уровень.");
}

TEST_F(Shell, BackClosesTheSheetAndThenLeavesTheBoard) {
  const UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(1);
  phone.SolveBoard();
  phone.Back();
  EXPECT_EQ(phone.SheetKind(), "");
  EXPECT_TRUE(app.gameVisible);
  phone.Back();
  EXPECT_FALSE(app.gameVisible);

  // Back at home has nothing to close. The reference would turn false if the shell were rebuilt,
  // so it still holding shows that the press was ignored.
  const Ref<Node> home = app.shell;
  phone.Back();
  world.Run(1);
  EXPECT_TRUE(home) << "Nothing changed, so nothing is rebuilt";
}

TEST_F(Shell, APauseSavesWhatNothingElseHasSavedYet) {
  UI::VuskApp& app = phone.Launch();
  // Writing to the data directly triggers no save. The pause stores 3; the later 4 exists only in
  // memory and is lost with the kill.
  app.progress.Data().coopWins = 3;
  phone.Pause();
  app.progress.Data().coopWins = 4;
  phone.Kill();
  EXPECT_EQ(phone.Launch().progress.Data().coopWins, 3);
}

TEST_F(Shell, AResizeKeepsThePositionAndTheOpenSheet) {
  const UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(20);
  phone.MakeMove();
  phone.Resize(360, 640);
  EXPECT_EQ(app.moves, 1);
  phone.SolveBoard();

  phone.Resize(430, 932);
  // The button belongs to the victory sheet, so pressing it after the second resize proves that
  // the sheet is still open and working.
  phone.PressText("На главную");
  EXPECT_FALSE(app.gameVisible);
}

TEST_F(Shell, TheBoardFitsTheSafeAreaOfAnyScreen) {
  // On a narrow tall screen the width decides: 360 gives 328. At a height of 640 the height
  // decides, and a notch of 40 takes exactly that from the board, 312 to 272. The same rule would
  // give 72 at a height of 400, but 100 is expected; a screen 1600 wide stops at 470.
  const struct {
    int width, height;
    float notch, side;
  } screens[] = {{360, 800, 0, 328}, {360, 640, 0, 312}, {360, 640, 40, 272}, {360, 400, 0, 100}, {1600, 800, 0, 470}};
  phone.Launch();
  phone.OpenLevel(1);
  for (const auto& [width, height, notch, side] : screens) {
    phone.display.topInset = notch;
    phone.Resize(width, height);
    EXPECT_NEAR(phone.Find("Board")->Width(), side, 0.01) << width << "x" << height;
    // Heights are measured from the bottom, so the header's top must lie at or below the screen
    // height less the notch.
    EXPECT_LE(phone.Find("GameHeader")->WorldBounds().Top(), static_cast<float>(height) - notch);
  }
}

TEST_F(Shell, ASolvedDailyAsksBeforeAReplayOfTheSameDay) {
  const UI::VuskApp& app = phone.Launch();
  app.Daily().ShowDaily();
  EXPECT_TRUE(phone.Shows("ЗАДАЧА ДНЯ · 2026-03-11"));
  // A move is made and then undone by a restart, so the best result equals par only if the restart
  // also clears the move count.
  phone.MakeMove();
  phone.Press("Action Заново");
  phone.SolveBoard();
  EXPECT_EQ(app.progress.DailyBest("2026-03-11"), app.level.par);
  phone.PressText("К уровням");
  EXPECT_TRUE(phone.Shows("УРОВЕНЬ 1"));

  app.Daily().ShowDaily();
  phone.PressText("Пройти ещё раз");
  EXPECT_EQ(app.dailyDate, "2026-03-11");

  app.Daily().ShowDaily();
  // The sheet was opened for 11 March and the clock now says the 12th. The button must refuse and
  // close the sheet rather than start a different day's task under the old question.
  world.clock.Advance(24 * 3600);
  phone.PressText("Пройти ещё раз");
  EXPECT_EQ(phone.ToastText(), "День или профиль изменился. Открой задачу ещё раз.");
  EXPECT_EQ(phone.SheetKind(), "");
}

TEST_F(Shell, ADailyThatCannotStartLeavesThePlayerAtHome) {
  // Being static, the empty catalogue outlives the app and the progress store built on it.
  static const Core::ContentCatalog noTemplates;
  UI::VuskApp& app = phone.Launch();
  app.progress = Core::ProgressStore(noTemplates, {});
  app.Daily().ShowDaily();
  EXPECT_FALSE(app.gameVisible);
  EXPECT_EQ(phone.ToastText(), "Не удалось открыть задачу дня.");
}

TEST_F(Shell, ARoomModeWithoutARoomShowsDefaultsAndTakesNoTap) {
  UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(1);
  // The mode is set directly, bypassing the navigator, to reach a room mode with no room. The tap
  // and the restart must then change nothing and send nothing.
  app.mode = UI::PlayMode::Coop;
  app.Shell().BuildShell();
  app.Play().TapChip(app.level.solution[0]);
  app.Play().ResetPuzzle();
  world.Frames();

  EXPECT_TRUE(phone.Shows("ВМЕСТЕ · ЭТАП 1/3"));
  EXPECT_TRUE(phone.Shows("0 / 3"));
  EXPECT_FALSE(phone.Enabled("Action Заново"));
  EXPECT_FALSE(app.networkBusy);
  EXPECT_EQ(app.moves, 0);
}

TEST_F(Shell, ACoopTapIsSentOnlyOnTheOwnTurn) {
  Networking::RoomSnapshot& room = EnterCoopRoom();
  UI::VuskApp& app = phone.App();
  std::vector<std::tuple<std::string, int, int>> sent;
  // The handler writes to sent by reference, so sent is declared first and outlives the
  // subscription.
  const Subscription watching = app.RoomActionRequested.Subscribe(
      [&](const std::string& type, int chipId, int revision) { sent.emplace_back(type, chipId, revision); });
  const int chipId = app.level.solution[0];

  // The local player has seat 0, so turn 1 belongs to the other one and the tap is dropped.
  room.turn = 1;
  app.Play().TapChip(chipId);
  EXPECT_TRUE(sent.empty());

  room.turn = 0;
  app.Play().TapChip(chipId);
  // The action carries revision 7, the one of the planted snapshot, which tells the receiver which
  // board the tap was made on.
  EXPECT_EQ(sent, (decltype(sent){{"move", chipId, 7}}));
  EXPECT_EQ(app.state, room.board) << "The server moves the chips";
}

TEST_F(Shell, HomeKeepsARunningRoomAndLeavesAFinishedOne) {
  Networking::RoomSnapshot& room = EnterCoopRoom();
  const UI::VuskApp& app = phone.App();
  phone.Back();
  // The room survived the trip home, so resuming returns to the shared board and not to a solo
  // level.
  app.Navigation().PlayCurrentLevel();
  EXPECT_TRUE(phone.Shows("Один план на двоих"));

  // Once the room is finished, the same Back press drops it and puts the app in solo mode.
  room.status = Networking::RoomStatus::Finished;
  phone.Back();
  EXPECT_FALSE(app.room);
  EXPECT_TRUE(app.IsSolo());
}

}  // namespace
}  // namespace Vusk::Testing
