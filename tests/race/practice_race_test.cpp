/*
 * Plays races against the bot, through the menus and the board as a player would, and checks pace,
 * move counts, final result and clean-up. The bot is also stepped directly on handmade fields,
 * where its moves can be counted without a clock or screen. Tests of the preparation hold the
 * phone's pool, so the generation stays pending until they release it. Long waits are compressed
 * into a single frame, which moves the clock on without giving the bot time to play its fields.
 */
#include "rooms/race/practice_race.hpp"

#include <set>

#include "app/menus/modes_menu.hpp"
#include "app/play/board_play.hpp"
#include "app/shell/navigator.hpp"
#include "base/lists.hpp"
#include "base/record.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "rooms/race/race_bot.hpp"
#include "rooms/race/race_hud.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

using Core::PuzzleEngine;

/// Whether some first tap leaves the field's solution, moves a chip and still does not solve the field.
bool OffersAWrongTap(const Core::Level& field) {
  const Core::BoardState start = PuzzleEngine::Initial(field);
  // A tap that wins by another route than the solution's is no mistake, and a tap that changes
  // nothing would not be charged. The solution must not be empty, as its first tap is read here.
  return std::ranges::any_of(start.chips, [&](const Core::Chip& chip) {
    const Core::StepResult step = PuzzleEngine::Step(field, start, chip.id);
    return chip.id != field.solution.front() && step.changed && !PuzzleEngine::IsWon(field, step.state);
  });
}

class PracticeRaceTest : public GameTest {
 protected:
  // Returns without waiting for the race, so that a test can look at the generation while it is
  // still running.
  void PressStart(const char* strength) {
    app.Modes().OpenRaceChoices();
    phone.PressText("Тренировка");
    phone.PressText(strength);
    phone.PressText("Начать гонку");
  }

  void StartRace(const char* strength = "Обычный") {
    PressStart(strength);
    phone.WaitForText("Поле 1 из 12");
  }

  void SolveFields(int count) {
    for (int field = 0; field < count; ++field) {
      phone.SolveBoard();
    }
  }

  /// As after a long sleep: a single frame sees all of that time pass.
  void Skip(double seconds) {
    // Restores the usual frame length at once; otherwise each later frame would skip as much.
    const double usual = std::exchange(world.frameSeconds, seconds);
    world.Frames();
    world.frameSeconds = usual;
  }

  // The phone belongs to the base class and exists by now. The game is thus launched before a
  // test's body begins, and set-up that must precede the launch cannot go there.
  UI::VuskApp& app = phone.Launch();
  UI::PracticeRace& practice = app.Practice();
};

TEST_F(PracticeRaceTest, TheBotKeepsThePaceAndMakesTheMistakesOfItsStrength) {
  const struct {
    const char* strength;
    double cadence;
    std::vector<int> mistakeFields;
  } cases[] = {{"Спокойный", 1.8, {1, 4, 7, 10}}, {"Обычный", 1.25, {4, 9}}, {"Точный", 0.8, {}}};
  for (const auto& [strength, cadence, mistakeFields] : cases) {
    SCOPED_TRACE(strength);
    StartRace(strength);
    // A reference, so the loop below sees the bot's progress change as frames pass.
    const UI::RacerProgress& bot = practice.Bot().Progress();
    for (int field = 0; field < 12; ++field) {
      const int movesBefore = bot.totalMoves;
      phone.WaitFor("the bot's next field", [&] { return bot.completed > field; });
      // What the bot spent on this field beyond its par: 1 for a restart alone, 2 for a wrong tap
      // and the restart.
      const int wasted = bot.totalMoves - movesBefore - Core::RaceGenerator::Pars[field];
      // A restart, after a wrong tap where the field has one.
      const int planned = Contains(mistakeFields, field) ? (OffersAWrongTap(practice.Levels()[field]) ? 2 : 1) : 0;
      EXPECT_EQ(wasted, planned) << "field " << field;
    }
    // Each counted move takes one cadence, and each of the 11 gaps between 12 fields takes 0.8 s.
    // The exact bot needs 30 × 0.8 + 8.8 = 32.8 s.
    const double planned = bot.totalMoves * cadence + 11 * 0.8;
    EXPECT_GE(bot.elapsedMs / 1000.0, planned - 0.01);
    // An action waits for the frame after it falls due, so each move may add up to one frame of
    // delay.
    EXPECT_LE(bot.elapsedMs / 1000.0, planned + bot.totalMoves * world.frameSeconds + 0.01);
    EXPECT_EQ(phone.TextOf("OtherTrack/Completed"), "12/12");
    EXPECT_EQ(phone.TextOf("RaceLead"), "Соперник на финише · твой итог ещё впереди");
    // The bot has finished but the player has not, so the race stays open without a final sheet.
    EXPECT_EQ(phone.SheetKind(), "");
    phone.Back();
  }
}

TEST_F(PracticeRaceTest, TheBotIsChargedOnlyForTapsThatMoveSomething) {
  const std::vector<Core::Level>& campaign = app.catalog.Campaign();
  ASSERT_GE(campaign.size(), 12U);
  std::vector<Core::Level> fields(campaign.begin(), campaign.begin() + 12);
  int pars = 0;
  for (Core::Level& field : fields) {
    // Counted before the idle tap is put in, so the sum holds only the taps that move something.
    pars += static_cast<int>(field.solution.size());
    field.solution.insert(field.solution.begin(), 9999);  // No chip has this id, so the tap moves nothing.
  }
  // This strength has no mistake fields, so any surplus would come from the idle taps.
  UI::RaceBot bot(fields, UI::BotStrength::Hard);
  // The limit ends the loop with a failed expectation if the bot gets stuck on an idle tap.
  for (int action = 0; action < 1000 && !bot.Progress().Finished(); ++action) {
    bot.Step(action);
  }
  EXPECT_EQ(bot.Progress().completed, 12);
  EXPECT_EQ(bot.Progress().totalMoves, pars);
}

/// A field on a 5 × 5 board with no ice, whose par is the length of its solution.
Core::Level SmallField(std::vector<Core::Chip> chips, std::vector<Core::Point> goals, std::vector<Core::Point> walls,
                       std::vector<int> solution) {
  // The initialisers run in the order written, so the par is read from the solution before the
  // last one moves it away.
  return {.size = 5,
          .par = static_cast<int>(solution.size()),
          .chips = std::move(chips),
          .goals = std::move(goals),
          .walls = std::move(walls),
          .solution = std::move(solution)};
}

TEST(RaceBot, WastesExactlyAWrongTapAndARestartOnEachMistakeField) {
  // Chip 0 unchains chip 2, and so does chip 1: no mistake. Chip 2 itself, still chained, pushes only against the
  // edges. Chip 3 pushes chip 0 off its goal: the one wrong tap, though the last that the bot looks at.
  const Core::Level picky = SmallField({{{2, 0}, 0}, {{0, 2}, 1}, {{2, 2}, 2, "push", 1}, {{4, 0}, 3}},
                                       {{2, 0}, {0, 2}, {2, 2}, {4, 0}}, {}, {0});
  // Chip 0 pushes chip 1 home in two taps, and chip 1 could only push chip 0 into the wall. The one tap that moves a
  // chip without solving the field is the solution's own first: there is no wrong tap, and the mistake is a restart
  // alone.
  const Core::Level blocked = SmallField({{{2, 1}, 0}, {{2, 2}, 1}}, {{2, 1}, {2, 4}}, {{2, 0}}, {0, 0});
  const auto after = [](const Core::Level& field, int chip) {
    return PuzzleEngine::Step(field, PuzzleEngine::Initial(field), chip);
  };
  // These assertions prove the premises of the two boards against the engine. If its rules change,
  // the test stops here instead of blaming the bot.
  ASSERT_TRUE(PuzzleEngine::IsWon(picky, after(picky, 0).state) && PuzzleEngine::IsWon(picky, after(picky, 1).state));
  ASSERT_FALSE(after(picky, 2).changed);
  ASSERT_TRUE(after(picky, 3).changed && !PuzzleEngine::IsWon(picky, after(picky, 3).state));
  ASSERT_TRUE(after(blocked, 0).changed && !PuzzleEngine::IsWon(blocked, after(blocked, 0).state));
  ASSERT_FALSE(after(blocked, 1).changed);

  std::vector<Core::Level> fields;
  for (int field = 0; field < UI::RaceFields; ++field) {
    // Alternating the boards puts mistakes on both kinds: fields 4 and 10 are picky, while 1, 7
    // and 9 are blocked.
    fields.push_back(field % 2 == 0 ? picky : blocked);
  }
  const struct {
    UI::BotStrength strength;
    std::vector<int> mistakeFields;
  } cases[] = {{UI::BotStrength::Easy, {1, 4, 7, 10}}, {UI::BotStrength::Normal, {4, 9}}, {UI::BotStrength::Hard, {}}};
  for (const auto& [strength, mistakeFields] : cases) {
    UI::RaceBot bot(fields, strength);
    for (int field = 0; field < UI::RaceFields; ++field) {
      const int movesBefore = bot.Progress().totalMoves;
      for (int action = 0; action < 10 && bot.Progress().completed == field; ++action) {
        bot.Step(0);
      }
      ASSERT_EQ(bot.Progress().completed, field + 1) << static_cast<int>(strength) << " field " << field;
      // A mistake on the picky board costs 1 + 2 = 3 moves and on the blocked one 2 + 1 = 3, so
      // the totals agree although the waste differs.
      const int planned = Contains(mistakeFields, field) ? (field % 2 == 0 ? 2 : 1) : 0;
      EXPECT_EQ(bot.Progress().totalMoves - movesBefore, fields[field].par + planned)
          << static_cast<int>(strength) << " field " << field;
    }
  }
}

TEST_F(PracticeRaceTest, AnEarlyFinisherWaitsForTheBotAndWinsNothingButTheRace) {
  // Taken before the race, to show at the end that practice leaves the saved progress as it was.
  const std::string saveBefore = ToJson(app.progress.Data());
  StartRace("Точный");
  SolveFields(12);
  EXPECT_EQ(phone.TextOf("GameStatus"), "Ты на финише. Итог — после соперника или лимита.");
  EXPECT_FALSE(app.CanPlay());
  EXPECT_EQ(phone.SheetKind(), "");
  // Read at the finish and expected again in the final sheet, so the player's own time must stand
  // still while the bot plays on.
  const std::string finishTime = phone.TextOf("OwnTrack/PlayerElapsed");

  phone.WaitForSheet("race-final");
  EXPECT_TRUE(phone.Shows("Победа в гонке!")) << "equal moves, less time";
  EXPECT_TRUE(phone.Shows("После двух финишей сравниваем сумму ходов, при равенстве — время. Практика без рейтинга."));
  EXPECT_TRUE(phone.Shows("30 ходов · " + finishTime));
  EXPECT_EQ(phone.TextOf("RaceLead"), "Твоя победа · гонка завершена");
  EXPECT_EQ(ToJson(app.progress.Data()), saveBefore);

  phone.PressText("На главную");
  EXPECT_TRUE(app.IsSolo());
  EXPECT_FALSE(app.gameVisible);
}

TEST_F(PracticeRaceTest, EveryTapOfARacerWhoTapsOnAsFastAsTheBoardMovesCounts) {
  StartRace();
  for (int field = 0; field < 6; ++field) {
    phone.SolveBoardAtPace(0.25, 0.07);
  }
  // The seventh field opens only after six are solved, so a swallowed tap would keep this text
  // from appearing.
  phone.WaitForText("Поле 7 из 12");
}

TEST_F(PracticeRaceTest, ARestartCostsAMoveAndWithItTheRaceAgainstTheExactBot) {
  StartRace("Точный");
  SolveFields(6);
  EXPECT_EQ(phone.TextOf("GameStatus"), "Поле решено. Следующее через мгновение…");
  // Called directly in the pause between fields, where it must neither charge a move nor disturb
  // the next field.
  practice.RestartRace();
  EXPECT_EQ(app.Race().RaceTotalMoves(), 9) << "no restart between fields";

  phone.WaitForText("Поле 7 из 12");
  phone.WaitFor("the next field", [&] { return app.CanPlay(); });
  phone.TapChip(app.level.solution.front());
  // Taking the tap back refunds nothing: the tap and the restart make 2 moves, and 9 + 2 = 11 for
  // the race.
  app.Play().Undo();
  phone.PressText("Заново · +1 ход");
  EXPECT_EQ(app.moves, 2);
  EXPECT_EQ(phone.TextOf("OwnMoves"), "11");
  EXPECT_EQ(app.state, PuzzleEngine::Initial(app.level));

  SolveFields(6);
  phone.WaitForSheet("race-final");
  EXPECT_TRUE(phone.Shows("Бот взял эту гонку"));
  // The 30 moves of a flawless race plus the 2 wasted above, against the bot's 30: the sum of
  // moves decides before time does.
  EXPECT_TRUE(phone.Shows("32 хода · "));
}

TEST_F(PracticeRaceTest, TheTimeLimitGivesTheRaceToWhoeverAloneHasFinished) {
  // The slow bot makes at most 30 + 8 moves, about 68 s at 1.8 s each, plus 8.8 s between fields.
  // So 90 s let it finish, while with 0 it is still on its way at the limit.
  const struct {
    int fieldsSolved;
    double secondsForTheBot;
    const char* title;
  } cases[] = {{0, 0, "Ничья"}, {12, 0, "Победа в гонке!"}, {0, 90, "Бот взял эту гонку"}};
  for (const auto& [fieldsSolved, secondsForTheBot, title] : cases) {
    StartRace("Спокойный");
    SolveFields(fieldsSolved);
    world.Run(secondsForTheBot);
    // Brings the race to half a second before its limit of 600 s. The clock rounds up, so it still
    // shows a second.
    Skip(599.5 - practice.Standing().elapsedMs / 1000.0);
    EXPECT_EQ(phone.TextOf("RaceClock"), "0:01");
    EXPECT_EQ(phone.SheetKind(), "");

    world.Run(1);
    EXPECT_EQ(app.sheets.Headline()->Text(), title);
    EXPECT_TRUE(phone.Shows("Лимит времени истёк. Практика без рейтинга. Новая гонка — новые поля.")) << title;
    EXPECT_FALSE(phone.Shows("После двух финишей")) << title;
    // The second just run passes the limit by about half a second, yet the clock shows the limit
    // itself.
    EXPECT_EQ(phone.TextOf("RaceClock"), "10:00.0");
    phone.PressText("На главную");
  }
}

TEST_F(PracticeRaceTest, AWinningTapStillSlidingAtTheLimitDoesNotCount) {
  StartRace();
  // Leaves 0.05 s, about three frames, which is shorter than the chip's slide.
  Skip(599.95 - practice.Standing().elapsedMs / 1000.0);
  app.Play().TapChip(app.level.solution.front());
  phone.WaitForSheet("race-final");
  // Confirms the premise: the chip is still moving when the final sheet appears.
  ASSERT_TRUE(app.animating);

  // Gives the slide time to end, since its completion is what could still count the field or
  // replace the sheet.
  world.Run(3);
  EXPECT_EQ(phone.SheetKind(), "race-final");
  EXPECT_EQ(app.Race().RaceCompleted(), 0);
}

TEST_F(PracticeRaceTest, NoBoardComesTwiceEvenFromTheSameSeed) {
  std::set<std::string> boards;
  // A copy, put back before each race. Both races thus draw the same random numbers, and something
  // other than chance has to keep their boards apart.
  const SeededRandom sameSeed = phone.random;
  for (int race = 0; race < 2; ++race) {
    phone.random = sameSeed;
    StartRace();
    for (const Core::Level& field : practice.Levels()) {
      // The set keeps equal boards once, so 24 entries mean that no board repeats within a race or
      // between the two.
      boards.insert(PuzzleEngine::Canonical(field));
    }
    phone.Back();
  }
  EXPECT_EQ(boards.size(), 24);
}

TEST_F(PracticeRaceTest, GoingHomeDropsTheGenerationButClosingItsSheetDoesNot) {
  phone.pool.held = true;
  PressStart("Обычный");
  ASSERT_EQ(phone.SheetKind(), "race-generating");
  app.Navigation().ShowHome();
  // The work finishes after the player has left: it must neither open a race nor record its boards
  // as used.
  phone.pool.held = false;
  world.Run(1);
  EXPECT_FALSE(app.gameVisible);
  EXPECT_FALSE(phone.files.Exists(app.progress.SavePath() + ".race-history.json"));

  phone.pool.held = true;
  PressStart("Обычный");
  // Closes the sheet alone; the generation goes on and opens the race once the pool is released.
  phone.Back();
  phone.pool.held = false;
  phone.WaitForText("Поле 1 из 12");
}

TEST_F(PracticeRaceTest, APauseAndAResizeDuringThePreparationShowTheFirstFieldAfterIt) {
  phone.pool.held = true;
  PressStart("Обычный");
  phone.Resize(720, 1280);
  phone.Pause();
  world.Run(120);
  // Released while the game is still paused, so the result has to wait for the resume below.
  phone.pool.held = false;
  world.Run(1);
  phone.Resume();
  phone.Resize(360, 800);
  phone.WaitForText("Поле 1 из 12");
  EXPECT_EQ(phone.SheetKind(), "");
  // Two minutes have passed since the start was pressed, but the race's time begins with its first
  // field.
  EXPECT_EQ(phone.TextOf("RaceClock"), "10:00");
}

TEST_F(PracticeRaceTest, TheTrackShowsSolvedCurrentAndUnreachedFieldsAlsoAfterAResize) {
  StartRace();
  SolveFields(2);
  phone.Resize(430, 932);
  const auto colorOf = [&](const char* field) { return phone.Find(field)->Get<UI::VuskGraphic>()->GetColor(); };
  // Field names count from 1. The current field differs from a solved one by its "Unsolved" mark,
  // and from an unreached one by its colour.
  EXPECT_FALSE(phone.Find("OwnTrack/Field 2/Unsolved"));
  EXPECT_TRUE(phone.Find("OwnTrack/Field 3/Unsolved"));
  EXPECT_EQ(colorOf("OwnTrack/Field 3"), colorOf("OwnTrack/Field 2"));
  EXPECT_NE(colorOf("OwnTrack/Field 4"), colorOf("OwnTrack/Field 3"));
  EXPECT_EQ(phone.TextOf("OtherTrack/PlayerName"), "БОТ");
}

}  // namespace
}  // namespace Vusk::Testing
