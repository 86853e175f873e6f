#include "self-checks/race/practice_steps.hpp"

#include <fmt/format.h>

#include "app/play/board_play.hpp"
#include "app/play/solo_hints.hpp"
#include "app/shell/navigator.hpp"
#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"
#include "rooms/race/practice_race.hpp"

namespace Vusk::QA {

using Core::PuzzleEngine;
using Core::RaceGenerator;

Routine PracticeSteps::CheckPractice() {
  const int coins = WalletCoins();
  const int hints = WalletHints();
  co_await Begin();
  co_await CheckChargedRestart();
  CheckNoAssistance(hints);
  co_await SolveFields();
  co_await CheckResult();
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
  report.practicePars = std::ranges::equal(fields, RaceGenerator::Pars, {}, &Core::Level::par);
  Check(report.practiceGenerated && report.practicePars, "Wrong race fields or pars");
  co_await Capture("native-race-game.png");
}

Routine PracticeSteps::CheckChargedRestart() {
  const Core::Level& field = fields.front();
  const Core::BoardState start = PuzzleEngine::Initial(field);
  const Core::Chip* wrong = FindIf(app.state.chips, [&](const Core::Chip& chip) {
    const Core::StepResult step = PuzzleEngine::Step(field, start, chip.id);
    return step.changed && !PuzzleEngine::IsWon(field, step.state);
  });
  if (wrong) {
    ++wastedMoves;
    app.Play().TapChip(wrong->id);
    co_await AwaitBoard("Wrong practice move animation");
  }

  const int total = RaceTotalMoves();
  ++wastedMoves;
  app.Practice().RestartRace();
  co_await AwaitBoard("Practice restart");
  report.resetCharged = Check(RaceTotalMoves() == total + 1 && app.CurrentMoves() == wastedMoves &&
                                  PuzzleEngine::StateKey(app.state) == PuzzleEngine::StateKey(start),
                              "Practice restart lost previous moves or failed +1 charge");
}

void PracticeSteps::CheckNoAssistance(int hints) {
  const int total = RaceTotalMoves();
  const std::string position = PuzzleEngine::StateKey(app.state);
  app.Play().UndoMove();
  report.undoBlocked = RaceTotalMoves() == total && PuzzleEngine::StateKey(app.state) == position;
  app.Hints().RequestHint();
  report.hintBlocked = !app.sheets.IsOpen() && WalletHints() == hints;
  Check(report.undoBlocked && report.hintBlocked, "Race allowed undo or hints");
}

Routine PracticeSteps::SolveFields() {
  for (int index = 0; index < Count(fields); ++index) {
    co_await Await([&] { return RaceCompleted() == index && !app.BoardBusy() && !app.Practice().InIntermission(); }, 8,
                   fmt::format("Practice next field {}", index));
    for (const int chipId : fields[index].solution) {
      app.Play().TapChip(chipId);
      co_await AwaitBoard("Practice solution animation");
    }
  }
}

Routine PracticeSteps::CheckResult() {
  report.earlyFinishWaits = Check(RaceCompleted() == Count(fields) && !app.sheets.IsOpen(FinalSheet),
                                  "Practice declared winner before bot finished");
  co_await Capture("native-race-waiting.png");

  constexpr int MaxBotSteps = 100;
  for (int step = 0; step < MaxBotSteps && app.Practice().Bot().Progress().completed < Count(fields); ++step) {
    app.Practice().StepRaceBot();
  }
  report.practiceMoves = RaceTotalMoves();
  report.practiceFinished = Check(app.sheets.IsOpen(FinalSheet) && report.practiceMoves == ParTotal + wastedMoves,
                                  "Practice final result is wrong");
  co_await Capture("native-race-final.png");
}

Routine PracticeSteps::AwaitBoard(std::string label) const {
  return Await([this] { return !app.BoardBusy(); }, 5, std::move(label));
}

}  // namespace Vusk::QA
