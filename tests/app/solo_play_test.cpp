/*
 * Drives solo play on a simulated phone: the solo tests launch the app, open a level by id or hand
 * a handmade one to the navigator, press controls by node name and run a simulated clock so that
 * slides, waits and toasts play out. They then compare the app's own state (moves, board,
 * progress) with what the screen shows. Time has to run between a press and its check, because
 * with motion on a win counts only once the slide has ended, and the victory sheet may follow
 * later still. The last test stands apart and checks the wording of the move count.
 */
#include "app/game/moves_label.hpp"
#include "app/play/solo_victory.hpp"
#include "app/shell/navigator.hpp"
#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

class SoloPlay : public GameTest {
 protected:
  /// Presses the chip that wins the first level, and lets the one frame of the press pass.
  void PressWinningChip() { phone.Press("Chip " + std::to_string(phone.App().level.solution.at(0))); }
};

// The move counter is the proof here: a tap swallowed by a slide, or counted twice, leaves a total
// that differs from the expected one. The goals all have first coordinate 0 while the chips share
// 2, so pushing the middle chip along its line never wins and ends the series early.
TEST_F(SoloPlay, EveryTapOfAPlayerWhoTapsOnAsFastAsTheBoardMovesCounts) {
  UI::VuskApp& app = phone.Launch();
  world.Run(1);  // Start-up has its own toast for the missing server.
  // The middle chip goes back and forth between the outer two, so that every tap on them moves it.
  const Core::Level backAndForth{
      .id = 1, .size = 5, .chips = {{{2, 0}, 1}, {{2, 4}, 2}, {{2, 2}, 3}}, .goals = {{0, 0}, {0, 1}, {0, 2}}};
  // With motion on, the chips slide for 0.2 s and take no tap meanwhile; the next finger comes down as they stop.
  const struct {
    bool reducedMotion;
    // Seconds from the start of one tap to the start of the next, and seconds the finger stays
    // down within them. The first must exceed the second by more than a frame, or the rest that
    // tapOn runs would be negative.
    double apart, held;
  } hands[] = {{false, 0.25, 0.07}, {false, 0.2, 0}, {true, 0.1, 0.05}, {true, 0.1, 0}};
  for (const auto& [reducedMotion, apart, held] : hands) {
    SCOPED_TRACE(fmt::format("reduced motion {}, {} s apart, held {} s", reducedMotion, apart, held));
    app.progress.Data().reducedMotion = reducedMotion;
    app.Navigation().PlaySolo(backAndForth);
    world.Run(1);
    // tapOn reads world bounds right after this, so the layout of the newly opened board has to be
    // current.
    phone.GetHost().GetScene().UpdateLayout();
    // The centre is looked up once per call, so a series of taps lands on the same spot.
    const auto tapOn = [&](std::string_view name, int times) {
      const Vec2 centre = phone.Find(name)->WorldBounds().Centre();
      for (int tap = 0; tap < times; ++tap) {
        phone.TapHeld(centre, held);
        // Counts a tap as its hold plus one frame and runs the remainder. For 0.25 s apart and
        // 0.07 s held that is 0.18 s less one frame.
        world.Run(apart - held - world.frameSeconds);
      }
    };
    for (int pair = 0; pair < 5; ++pair) {
      tapOn("Chip 1", 1);
      tapOn("Chip 2", 1);
    }
    // Five pairs of taps make 10 moves; the six undos that follow leave 10 - 6 = 4.
    EXPECT_EQ(app.moves, 10);
    tapOn("Action Отмена", 6);
    EXPECT_EQ(app.moves, 4);
    tapOn("Chip 1", 1);
    tapOn("Action Заново", 1);
    tapOn("Chip 1", 1);
    world.Run(0.5);
    // The restart sets the count to 0 and the last tap makes it 1. Had the restart been lost, the
    // count would be 4 + 1 + 1 = 6.
    EXPECT_EQ(app.moves, 1);
    EXPECT_EQ(app.history.size(), 1U);
  }

  // A hint asked for as soon as the chips of a move stop, and a real level solved by a player who knows it.
  app.progress.Data().reducedMotion = false;
  phone.OpenLevel(20);
  world.Run(1);
  phone.GetHost().GetScene().UpdateLayout();
  phone.TapHeld(phone.Find("Chip " + std::to_string(app.level.solution.at(0)))->WorldBounds().Centre(), 0.07);
  // Brings the press on the hint to 0.25 s after the chip was touched, just past its 0.2 s slide.
  // The count of 1 below shows that the chip's tap was taken, and the open sheet that the hint's
  // was too.
  world.Run(0.25 - 0.07);
  phone.TapHeld(phone.Find("Action Подсказка")->WorldBounds().Centre(), 0.07);
  EXPECT_EQ(app.moves, 1);
  EXPECT_NE(phone.SheetKind(), "");
  phone.Back();
  phone.Press("Action Заново");
  phone.SolveBoardAtPace(0.25, 0.07);
  world.Run(1);
  EXPECT_TRUE(app.won);
}

TEST_F(SoloPlay, WinsALevelOfEachMechanicThroughRealPresses) {
  using namespace Core::RuleName;
  const UI::VuskApp& app = phone.Launch();
  for (const char* rule : {Walls, Ice, Chains, Pull, Marked}) {
    SCOPED_TRACE(rule);
    // Picks the first campaign level that uses the rule, so the test follows the catalogue instead
    // of fixed ids.
    const auto level = std::ranges::find_if(app.catalog.Campaign(),
                                            [&](const Core::Level& each) { return Contains(RulesOf(each), rule); });
    // The iterator is dereferenced from here on, so a rule without a level has to end the test.
    ASSERT_NE(level, app.catalog.Campaign().end());
    phone.OpenLevel(level->id);
    phone.SolveBoard();

    EXPECT_EQ(phone.SheetKind(), "solo");
    EXPECT_TRUE(phone.Shows("Идеальный толчок!"));
    EXPECT_EQ(app.progress.Best(level->id), level->par);
    phone.PressText("Дальше");
    EXPECT_EQ(app.level.id, level->id + 1);
  }
}

TEST_F(SoloPlay, UndoAndRestartTakeMovesBack) {
  const UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(20);
  // A copy, because app.state itself changes with the moves below.
  const Core::BoardState start = app.state;
  EXPECT_FALSE(phone.Enabled("Action Отмена"));

  phone.MakeMove();
  const Core::BoardState afterOne = app.state;
  phone.MakeMove();
  phone.Press("Action Отмена");
  world.Run(0.3);
  EXPECT_EQ(app.state, afterOne);
  EXPECT_EQ(phone.Find("Ходы")->All<TextLabel>().back()->Text(), "1");
  // One undo is enough to make the attempt impure, even though a move was left standing. The
  // restart below makes it pure again.
  EXPECT_FALSE(app.dailyQuestAttemptPure);

  phone.Press("Action Заново");
  EXPECT_EQ(app.state, start);
  EXPECT_EQ(app.moves, 0);
  EXPECT_TRUE(app.dailyQuestAttemptPure);
  EXPECT_FALSE(phone.Enabled("Action Отмена"));
}

TEST_F(SoloPlay, UndoAfterAWinReopensTheBoard) {
  const UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(1);
  phone.SolveBoard();
  // Closes the victory sheet but stays on the won board, which offers the next level and no hint.
  // The undo below has to swap the two back and make the board playable.
  phone.Back();
  EXPECT_TRUE(phone.Find("GameActions/Button Дальше"));
  EXPECT_FALSE(phone.Find("Action Подсказка"));
  EXPECT_FALSE(app.CanPlay());

  phone.Press("Action Отмена");
  world.Run(0.3);
  EXPECT_FALSE(phone.Find("GameActions/Button Дальше"));
  EXPECT_TRUE(phone.Find("Action Подсказка"));
  EXPECT_TRUE(app.CanPlay());
}

TEST_F(SoloPlay, ATapThatChangesNothingIsNoMove) {
  const UI::VuskApp& app = phone.Launch();
  world.Run(1);  // Start-up has its own toast for the missing server.
  // The chips stand in opposite corners without a shared row or column, so a tap has nothing to
  // move. Such a tap costs no move and plays no sound; the toast is its answer.
  const Core::Level apart{.id = 1, .size = 3, .chips = {{{0, 0}, 1}, {{2, 2}, 2}}, .goals = {{0, 1}, {2, 1}}};
  app.Navigation().PlaySolo(apart);
  phone.TapChip(1);

  EXPECT_EQ(phone.ToastText(), "Этот толчок ничего не меняет.");
  EXPECT_EQ(app.moves, 0);
  EXPECT_TRUE(phone.audio.played.empty());
}

TEST_F(SoloPlay, TheToolsBeneathAToastTakeTheirPresses) {
  UI::VuskApp& app = phone.Launch();
  world.Run(4);  // Past the toast of the missing server.
  phone.Resize(360, 640);
  // Chip 3 shares no row or column with another chip, so its tap changes nothing.
  const Core::Level level{
      .id = 1, .size = 4, .chips = {{{0, 0}, 1}, {{0, 2}, 2}, {{3, 3}, 3}}, .goals = {{1, 1}, {2, 2}, {3, 0}}};
  app.Navigation().PlaySolo(level);
  // Raises the toast with a tap that changes nothing, then checks that it really overlaps the
  // tool. Without the overlap the press that follows would prove nothing about toasts letting
  // presses through.
  const auto toastOver = [&](const char* tool) {
    phone.TapChip(3);
    const Ref<Node>& toast = app.toaster.ToastRect();
    EXPECT_TRUE(toast && toast->WorldBounds().Overlaps(phone.Find(tool)->WorldBounds())) << tool;
  };

  // Undo needs a move to take back, so one is made before the toast is raised. The same goes for
  // the restart further down.
  phone.TapChip(1);
  toastOver("Action Отмена");
  phone.Press("Action Отмена");
  world.Run(0.3);
  EXPECT_EQ(app.moves, 0);

  phone.TapChip(1);
  toastOver("Action Заново");
  phone.Press("Action Заново");
  EXPECT_EQ(app.state, Core::PuzzleEngine::Initial(level));

  toastOver("Action Подсказка");
  phone.Press("Action Подсказка");
  EXPECT_NE(phone.SheetKind(), "");
}

TEST_F(SoloPlay, AResultAboveParOffersARepeat) {
  UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(1);
  // Pretends that two moves were already made. The one-move solution then ends at 2 + 1 = 3
  // against a par of 1, which is the text expected below.
  app.moves = 2;
  phone.SolveBoard();
  EXPECT_TRUE(phone.Shows("Все фишки дома!"));
  EXPECT_TRUE(phone.Shows("3 хода · ориентир 1"));
  const auto stars = phone.Find("Stars")->All<UI::VuskGraphic>();
  EXPECT_EQ(stars.at(0)->GetColor(), stars.at(1)->GetColor());
  // The third star keeps the palette's line colour while the first two share one colour.
  EXPECT_EQ(stars.at(2)->GetColor(), app.palette.lineColor);

  phone.PressText("Повторить");
  phone.SolveBoard();
  EXPECT_EQ(app.progress.Best(1), 1);
  EXPECT_FALSE(phone.Shows("Повторить"));
}

TEST_F(SoloPlay, ChipsSlideAndAPauseFreezesThem) {
  const UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(1);
  // Asks the engine which chip the winning tap moves, by taking the id from the first event of a
  // trial step. The chip that slides need not be the one that is pressed.
  const int moved = Core::PuzzleEngine::Step(app.level, app.state, app.level.solution[0]).events.at(0).id;
  const Ref<Node> chip = phone.Find("Chip " + std::to_string(moved));
  const Vec2 origin = chip->Position();

  PressWinningChip();
  // Three frames are enough for the chip to leave its origin and too few to finish the slide, so
  // the pause falls in the middle.
  world.Frames(3);
  phone.Pause();
  const Vec2 frozen = chip->Position();
  // Far longer than a slide: without the freeze the chip would have arrived and the win would be
  // counted.
  world.Run(5);
  EXPECT_NE(frozen, origin);
  EXPECT_EQ(chip->Position(), frozen);
  EXPECT_FALSE(app.won);

  phone.Resume();
  world.Run(0.2);
  EXPECT_NE(chip->Position(), frozen);
  EXPECT_TRUE(app.won);
}

TEST_F(SoloPlay, LeavingDuringTheWinningSlideRecordsNothing) {
  const UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(1);
  PressWinningChip();
  // Leaves while the chip is still sliding. The win belongs to the end of the slide, so the second
  // that follows must neither record it nor open a sheet, and the board must not stay busy.
  phone.Back();
  world.Run(1);
  EXPECT_EQ(phone.SheetKind(), "");
  EXPECT_FALSE(app.progress.Cleared(1));
  EXPECT_FALSE(app.BoardBusy());
}

TEST_F(SoloPlay, ReducedMotionWinsInTheFrameOfTheTapAndSilenceIsKept) {
  // A reference into the live save data, so the changes below apply to the running app without
  // another launch.
  Core::SaveData& settings = phone.Launch().progress.Data();
  settings.reducedMotion = true;
  settings.sound = false;
  settings.haptics = false;
  phone.Wear(Core::CosmeticId::RingVolcano);
  phone.OpenLevel(1);
  // Lets just one frame pass, so the sheet expected below has waited neither for a slide nor for
  // the worn ring's effect.
  PressWinningChip();

  EXPECT_EQ(phone.SheetKind(), "solo");
  EXPECT_FALSE(phone.Find("ArrivalEffects"));
  EXPECT_TRUE(phone.audio.played.empty());
  EXPECT_TRUE(phone.device.vibrations.empty());
}

TEST_F(SoloPlay, AnEquippedRingHoldsTheVictoryBackUnlessTheBoardIsLeft) {
  phone.Launch();
  phone.Wear(Core::CosmeticId::RingVolcano);
  phone.OpenLevel(1);
  phone.SolveBoard();
  EXPECT_EQ(phone.audio.Names(), (std::vector<std::string>{"Tap", "Victory"}));
  // The sheet is still held back 0.5 s after the board is solved and is open at 0.7 s, which
  // brackets the wait that the ring's effect adds.
  world.Run(0.5);
  EXPECT_EQ(phone.SheetKind(), "");
  world.Run(0.2);
  EXPECT_EQ(phone.SheetKind(), "solo");

  phone.OpenLevel(1);
  phone.SolveBoard();
  // Going back during the wait cancels the sheet; the 1 s that follows is longer than the whole
  // wait.
  phone.Back();
  world.Run(1);
  EXPECT_EQ(phone.SheetKind(), "");
}

TEST_F(SoloPlay, AWinUndoneDuringTheWaitNoLongerHoldsTheCoinsThatArriveLater) {
  UI::VuskApp& app = phone.Launch();
  phone.Wear(Core::CosmeticId::RingVolcano);
  phone.OpenLevel(1);
  PressWinningChip();
  // Covers the slide, so the undo falls after the win and before the sheet.
  world.Run(0.2);
  phone.Press("Action Отмена");
  world.Run(1);
  EXPECT_EQ(phone.SheetKind(), "");
  // A reward that comes after the cancelled sheet. If the undone win still held coins back for its
  // own sheet, this receipt would never show.
  app.Victory().ShowCampaignReward(5);
  world.Run(1.4);
  EXPECT_TRUE(phone.Shows("+5 монет")) << "a reward that comes after the wait gets a receipt of its own";
}

TEST_F(SoloPlay, AWinSurvivesAKilledProcess) {
  phone.Launch();
  phone.OpenLevel(1);
  phone.SolveBoard();
  phone.Kill();
  // The checks read the second launch, so they see what was loaded from the files and not what the
  // first run had in memory.
  const UI::VuskApp& app = phone.Launch();
  EXPECT_EQ(app.progress.Best(1), 1);
  EXPECT_EQ(app.progress.Data().economy.wallet.coins, Core::FirstClearCoins);
}

TEST_F(SoloPlay, GoesOnWhileTheSaveCannotBeWritten) {
  const UI::VuskApp& app = phone.Launch();
  // Failing starts after the launch, so the app is up before its first write is refused. The win
  // and the step to level 2 must go on from memory, leaving a warning in the log.
  phone.files.FailWrites();
  phone.OpenLevel(1);
  phone.SolveBoard();
  phone.PressText("Дальше");
  EXPECT_EQ(app.level.id, 2);
  EXPECT_TRUE(app.CanPlay());
  EXPECT_FALSE(phone.log.warnings.empty());
}

TEST_F(SoloPlay, AFullDiskIsToldAtTheFirstFailedSaveAndAgainOnceTheSaveWrites) {
  const UI::VuskApp& app = phone.Launch();
  world.Run(4);  // The toast that the server cannot be reached has gone.
  phone.OpenLevel(1);
  // The save as it was before the disk filled up, kept as a copy to prove later that failed writes
  // leave the file untouched.
  const std::string before = phone.files.contents.at(app.progress.SavePath());
  phone.files.FillDisk();
  phone.SolveBoard();
  phone.WaitForSheet("solo");
  world.Frames();
  EXPECT_TRUE(phone.Shows("+5 монет"));
  EXPECT_TRUE(phone.Shows("Эта победа пока не сохранена: на устройстве не осталось места."));
  EXPECT_EQ(phone.ToastText(),
            "Прогресс не сохраняется: на устройстве не осталось места. Как только запись снова пройдёт, игра сохранит "
            "всё.");

  phone.PressText("Дальше");
  // Lets the first toast run out, so that an empty toast after the second failed save means that
  // none was raised again.
  world.Run(4);
  phone.SolveBoard();
  phone.WaitForSheet("solo");
  EXPECT_TRUE(phone.Shows("Эта победа пока не сохранена"));
  EXPECT_EQ(phone.ToastText(), "") << "told once, not at every save that fails";
  EXPECT_EQ(phone.files.contents.at(app.progress.SavePath()), before) << "the old save stays whole";

  phone.files.StopFailing();
  // Going on to level 3 is the first save after the disk has room. It writes everything held in
  // memory, which is why the relaunch finds the wins of levels 1 and 2 as well as the last level
  // opened.
  phone.PressText("Дальше");
  world.Frames();
  EXPECT_EQ(phone.ToastText(), "Сохранение снова работает: весь прогресс записан.");
  phone.Kill();
  const UI::VuskApp& again = phone.Launch();
  EXPECT_EQ(again.progress.Best(2), again.catalog.Get(2)->par);
  EXPECT_EQ(again.progress.Data().economy.wallet.coins, 2 * Core::FirstClearCoins);
  EXPECT_EQ(again.progress.Data().lastSolo, 3);
}

TEST_F(SoloPlay, AnUnreadableSaveIsToldOnceWithWhereItWasKept) {
  const struct {
    const char* saved;
    const char* told;
    // Whether the win of level 1 survives. Text that is cut off loses everything, while one value
    // of the wrong type costs only itself: "sound" is a string in the second case, yet the list of
    // best results is still read.
    bool keptLevel1;
  } cases[] = {
      {R"({"economy":{"wallet":{"coins":40}},"best":[{"id":1,)", "игра началась с начала", false},
      {R"({"sound":"yes","best":[{"id":1,"moves":1}]})", "что удалось прочитать, осталось", true},
  };
  for (const auto& [saved, told, keptLevel1] : cases) {
    SCOPED_TRACE(saved);
    // Replaces the whole disk, so the copy kept in the previous round is gone and the plain
    // ".corrupt" name is free again.
    phone.files.contents = {{"/data/vusk-save-v3.json", saved}};
    EXPECT_EQ(phone.Launch().progress.Cleared(1), keptLevel1);
    EXPECT_EQ(phone.SheetKind(), "save-damaged");
    EXPECT_TRUE(phone.Shows(told));
    EXPECT_TRUE(phone.Shows("Повреждённую копию мы сохранили: /data/vusk-save-v3.json.corrupt"));
    EXPECT_EQ(phone.files.contents.at("/data/vusk-save-v3.json.corrupt"), saved);
    phone.PressText("Понятно");
    EXPECT_EQ(phone.SheetKind(), "");

    // The damaged file was set aside during the first launch, so this one has nothing left to
    // report.
    phone.Launch();
    EXPECT_EQ(phone.SheetKind(), "") << "told once, not again at the next start";
    phone.Kill();
  }
}

TEST_F(SoloPlay, AWinOfTooManyMovesIsNotRecorded) {
  UI::VuskApp& app = phone.Launch();
  phone.OpenLevel(1);
  // The solving move brings the count to 10001, which the progress refuses: a toast takes the
  // place of the sheet and the level stays uncleared.
  app.moves = 10000;
  phone.SolveBoard();
  EXPECT_EQ(phone.ToastText(), "Результат не записан. Вернись к открытому уровню.");
  EXPECT_EQ(phone.SheetKind(), "");
  EXPECT_FALSE(app.progress.Cleared(1));
}

TEST_F(SoloPlay, AnExpeditionCountsTowardsItsSkinAndEndsInTheAlbums) {
  const UI::VuskApp& app = phone.Launch();
  const Core::ExpeditionGroup& group = app.catalog.Groups().front();
  app.Navigation().PlaySolo(*app.catalog.Get(group.levelIds.front()));
  // Stops one short of the total, because the last solution shows a different text. With a total
  // of 10, the number spelled out in the expected text, nine rounds run here and end at "9/10".
  for (int solved = 1; solved < group.total; ++solved) {
    phone.SolveBoard();
    EXPECT_TRUE(phone.Shows(std::to_string(solved) + "/10 идеальных решений до образа"));
    phone.PressText("Дальше");
  }
  phone.SolveBoard();
  EXPECT_TRUE(phone.Shows("Альбом собран идеально! Открыт образ «" + UI::SkinName(group.reward) + "»."));
  phone.PressText("Дальше");
  EXPECT_EQ(phone.SheetKind(), "albums");
}

TEST_F(SoloPlay, TheLastLevelLeadsToItself) {
  const UI::VuskApp& app = phone.Launch();
  const int last = app.catalog.Campaign().back().id;
  phone.OpenLevel(last);
  phone.SolveBoard();
  // There is no level after the last, so the button opens the same one again with its counter back
  // at 0.
  phone.PressText("Дальше");
  EXPECT_EQ(app.level.id, last);
  EXPECT_EQ(app.moves, 0);
}

TEST(MovesLabel, FollowsTheRussianPlural) {
  // Each label is both input and expected result: std::stoi reads the leading digits and stops at
  // the space. The numbers include the exceptions, as 11 to 14 and 111 take the form of 5 although
  // 21 takes that of 1.
  for (const std::string label : {"1 ход", "21 ход", "101 ход", "2 хода", "4 хода", "104 хода", "0 ходов", "5 ходов",
                                  "11 ходов", "12 ходов", "14 ходов", "111 ходов"}) {
    EXPECT_EQ(UI::MovesLabel(std::stoi(label)), label);
  }
}

}  // namespace
}  // namespace Vusk::Testing
