/*
 * Plays a whole race against the bot through the game's own app object and records the outcome in
 * the shared report. The fields are copied from the app once the race has started, and every later
 * step reads its pars, solutions and start boards from that copy, so loading them must come first.
 * One field gets a wrong tap and a restart, and the rest are solved by their stored solutions. The
 * bot is then stepped by hand until the result appears. The wallet is read before the race and
 * compared after it.
 */
#include "self-checks/race/practice_steps.hpp"

#include <fmt/format.h>

#include "app/play/board_play.hpp"
#include "app/play/solo_hints.hpp"
#include "app/shell/navigator.hpp"
#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"
#include "rooms/race/practice_race.hpp"
#include "self-checks/harness/finger.hpp"
#include "self-checks/interface/kit/scene_search.hpp"

namespace Vusk::QA {

using Core::PuzzleEngine;
using Core::RaceGenerator;

Routine PracticeSteps::CheckPractice() {
  const int coins = WalletCoins();
  const int hints = WalletHints();
  co_await Begin();
  // Fields before the returned one were solved on the way to it, and that one stands at its start
  // again, so solving resumes exactly there.
  const int restartedField = co_await CheckChargedRestart(hints);
  co_await SolveFields(restartedField, Count(fields));
  co_await CheckResult();
  // Also requires that the campaign statistics show no completed level at this point, so the
  // scenario has to run on progress that is still empty.
  report.practiceIsolated =
      Check(WalletCoins() == coins && WalletHints() == hints && app.progress.GetStats().completed == 0,
            "Practice changed campaign resources or results");
  app.Navigation().ShowHome();
  Check(!app.IsRace(), "Home did not exit bot practice");
}

Routine PracticeSteps::Begin() {
  app.Practice().OpenPracticeRace();
  co_await Capture("native-race-rules.png");
  app.Practice().StartPracticeRace();
  co_await Await([&] { return app.IsRace() && app.CurrentScreen() == "game"; }, 30, "Practice generation");

  fields = app.Practice().Levels();
  report.fields = Count(fields);
  report.practiceGenerated = report.fields == 12;
  // Compares par by par in order through the projection; a list of another length is unequal too.
  report.practicePars = std::ranges::equal(fields, RaceGenerator::Pars, {}, &Core::Level::par);
  Check(report.practiceGenerated && report.practicePars, "Wrong race fields or pars");
  co_await Capture("native-race-game.png");
}

// Needs the loaded fields and a race still at its first field. If the first wrong tap lies in
// field 1, field 0 is solved first, and its moves are part of the total that the restart must
// keep.
RoutineOf<int> PracticeSteps::CheckChargedRestart(int hints) {
  // A restart with no move before it would pass even if it forgot the moves. The first field may allow only winning
  // taps, but a field whose par is above 1 always allows one that changes it without solving it.
  const WrongTap wrong = FirstWrongTap();
  // An empty range when the wrong tap lies in field 0, so nothing is tapped before it.
  co_await SolveFields(0, wrong.field);
  co_await AwaitField(wrong.field);
  const Core::BoardState start = PuzzleEngine::Initial(fields[wrong.field]);
  app.Play().TapChip(wrong.chipId);
  co_await AwaitBoard("Wrong practice move animation");
  CheckNoAssistance(hints);

  // Read after the wrong tap, so that tap is already in the total. The restart must add exactly
  // one to it, while the field's own count becomes 2: the tap and the charge.
  const int total = RaceTotalMoves();
  app.Practice().RestartRace();
  co_await AwaitBoard("Practice restart");
  report.resetCharged = Check(RaceTotalMoves() == total + 1 && app.CurrentMoves() == WastedMoves &&
                                  PuzzleEngine::StateKey(app.state) == PuzzleEngine::StateKey(start),
                              "Practice restart lost previous moves or failed +1 charge");
  co_return wrong.field;
}

// Searches by simulation alone: the engine steps a copy of each start, and the running game is not
// touched. Fields and chips are tried in order, so the same fields give the same tap.
PracticeSteps::WrongTap PracticeSteps::FirstWrongTap() const {
  for (int index = 0; index < Count(fields); ++index) {
    const Core::Level& field = fields[index];
    const Core::BoardState start = PuzzleEngine::Initial(field);
    const Core::Chip* wrong = FindIf(start.chips, [&](const Core::Chip& chip) {
      const Core::StepResult step = PuzzleEngine::Step(field, start, chip.id);
      // A tap that changes nothing would leave no move to lose, and a winning one would leave the
      // field before it could be restarted.
      return step.changed && !PuzzleEngine::IsWon(field, step.state);
    });
    if (wrong != nullptr) {
      return {.field = index, .chipId = wrong->id};
    }
  }
  throw CheckFailed("No practice field allows a move that does not solve it");
}

/// Right after a move, when a solo board would have one to take back.
void PracticeSteps::CheckNoAssistance(int hints) {
  const int total = RaceTotalMoves();
  const int moves = app.CurrentMoves();
  const std::string position = PuzzleEngine::StateKey(app.state);
  const Ref<Button> undoTool = FindButton(app.shell, "Отмена");
  // The tool may be absent or merely impossible to press; either will do. The null test comes
  // first, so only an existing button is examined.
  const bool noUndoTool = !undoTool || !WhyNotPressed(host.GetScene(), undoTool).empty();
  // Called directly, past the button, so that the rule is tested in the play logic as well as on
  // screen.
  app.Play().UndoMove();
  report.undoBlocked = noUndoTool && app.history.empty() && RaceTotalMoves() == total && app.CurrentMoves() == moves &&
                       PuzzleEngine::StateKey(app.state) == position;
  app.Hints().RequestHint();
  // The count comes from before the race began, so a hint spent at any earlier step shows here
  // too.
  report.hintBlocked = !app.sheets.IsOpen() && WalletHints() == hints;
  Check(report.undoBlocked && report.hintBlocked, "Race allowed undo or hints");
}

Routine PracticeSteps::SolveFields(int from, int to) {
  for (int index = from; index < to; ++index) {
    co_await AwaitField(index);
    for (const int chipId : fields[index].solution) {
      app.Play().TapChip(chipId);
      co_await AwaitBoard("Practice solution animation");
    }
  }
}

// As many completed fields as the index means that this field is now the current one. The
// intermission must also be over before a tap is sent.
Routine PracticeSteps::AwaitField(int index) const {
  // This is no coroutine but passes on the routine of the wait, so the predicate outlives the call
  // and has to hold the index by value.
  return Await(
      [this, index] { return RaceCompleted() == index && !app.BoardBusy() && !app.Practice().InIntermission(); }, 8,
      fmt::format("Practice next field {}", index));
}

// Expects every field solved by the player while the bot still has some left.
Routine PracticeSteps::CheckResult() {
  report.earlyFinishWaits = Check(RaceCompleted() == Count(fields) && !app.sheets.IsOpen(FinalSheet),
                                  "Practice declared winner before bot finished");
  co_await Capture("native-race-waiting.png");

  constexpr int MaxBotSteps = 100;
  // The cap turns a bot that stops advancing into a failed check below instead of an endless loop.
  for (int step = 0; step < MaxBotSteps && app.Practice().Bot().Progress().completed < Count(fields); ++step) {
    app.Practice().StepRaceBot();
  }
  report.practiceMoves = RaceTotalMoves();
  // 30 moves of par plus the wrong tap and the restart charge make 32.
  report.practiceFinished = Check(app.sheets.IsOpen(FinalSheet) && report.practiceMoves == ParTotal + WastedMoves,
                                  "Practice final result is wrong");
  co_await Capture("native-race-final.png");
}

Routine PracticeSteps::AwaitBoard(std::string label) const {
  return Await([this] { return !app.BoardBusy(); }, 5, std::move(label));
}

}  // namespace Vusk::QA
