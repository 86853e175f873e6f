/*
 * Runs a race against a bot locally, from generating the fields to the result sheet.
 * StartPracticeRace clears what was being played and starts a coroutine that fills race once the
 * fields are ready. From then on UpdateRace drives the time limit, the pause between fields and
 * the bot, while the player's moves pass through PlayMove and, after the animation, SettleMove.
 * Both racers are measured by one clock that counts from startedAt, and FinishPracticeRace stops
 * it for the result by setting decidedAtMs.
 */
#include "rooms/race/practice_race.hpp"

#include "app/board/board_view.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/game/game_screen.hpp"
#include "app/play/board_play.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "base/date.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "player/saves/run_journal.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/race/race_history.hpp"
#include "rooms/race/race_hud.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

using Core::PuzzleEngine;
using Core::RaceGenerator;

/// The seat that RaceGenerator::Compare gives to its first racer.
constexpr int PlayerSeat = 0;

/// Nothing when the generator gives up.
std::optional<std::vector<Core::Level>> CreateFields(const std::string& seed, const std::vector<std::string>& recent) {
  // A failure arrives as an exception. It becomes an empty result here, in the pool, so the
  // waiting coroutine has only a value to test.
  try {
    return RaceGenerator::Create(seed, recent);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// The time of a racer who has not finished is the race's.
RacerProgress AtClock(RacerProgress racer, std::int64_t clockMs) {
  if (!racer.Finished()) {
    racer.elapsedMs = clockMs;
  }
  return racer;
}

const char* ResultTitle(RaceVerdict verdict) {
  if (verdict == RaceVerdict::Draw) {
    return "Ничья";
  }
  return verdict == RaceVerdict::Won ? "Победа в гонке!" : "Бот взял эту гонку";
}

}  // namespace

void PracticeRace::StartPracticeRace() {
  // Asked before anything is cancelled or dropped, so a live ranked game keeps its room when the
  // practice race is refused.
  if (app.Ranked().ReturnToLiveRankedGame()) {
    return;
  }
  app.Runs().CancelCloudRun();
  app.DropRoom();
  race.reset();
  app.Navigation().LeaveBoard();
  app.mode = PlayMode::RacePractice;
  app.gameVisible = false;

  const Ref<Node> content = sheets.Open("race-generating", "ГОТОВИМ НОВЫЕ ПОЛЯ", "Собираем гонку…");
  ui.Label(content, "Каждое поле проверяется: его можно решить за указанный ориентир.", 15, palette.muted);
  sheets.FitOverlay();
  Start(GeneratePracticeRace());
}

void PracticeRace::StopPracticeRace() {
  if (app.mode != PlayMode::RacePractice) {
    return;
  }
  race.reset();
  // Also turns away a generation still under way: GeneratePracticeRace compares the mode after its
  // wait and discards the fields.
  app.mode = PlayMode::Solo;
  app.Navigation().LeaveBoard();
}

void PracticeRace::UpdateRace() {
  // The race advances before the HUD is drawn, so the HUD shows the field and the counts of this
  // very update.
  if (app.IsPracticeRace() && Undecided()) {
    AdvancePracticeRace();
  }
  if (app.gameVisible) {
    app.Race().RenderRaceHud();
  }
}

void PracticeRace::TapPracticeRaceChip(int chipId) {
  if (!PracticeRacePlayable()) {
    return;
  }
  // A tap that changes nothing costs no move and only brings a hint.
  Core::StepResult step = PuzzleEngine::Step(app.level, app.state, chipId);
  if (step.changed) {
    PlayMove(std::move(step.state));
  } else {
    Toast(IdleTapMessage);
  }
}

// In a practice race a restart is itself a move: PlayMove puts the chips back and adds one to the
// counters, and the moves already made stay in the total.
void PracticeRace::RestartRace() {
  if (PracticeRacePlayable()) {
    PlayMove(PuzzleEngine::Initial(app.level));
  } else if (app.IsRace()) {
    app.Play().SendRoomAction(Core::ActionType::Reset);
  }
}

void PracticeRace::StepRaceBot() {
  if (Undecided()) {
    race->bot.Step(ClockSeconds());
    FinishIfBothAreDone();
  }
}

bool PracticeRace::PracticeRacePlayable() const {
  return app.IsPracticeRace() && Undecided() && app.gameVisible && !app.BoardBusy() && !InIntermission() &&
         !race->own.Finished();
}

// Needs a race. Once it is decided the clock stands at decidedAtMs, so the shown times stop
// growing. Compare gets the racers' own progress, and the race clock replaces only the times that
// are returned.
RaceStanding PracticeRace::Standing() const {
  const RacerProgress& bot = Bot().Progress();
  const RacerProgress& own = race->own;
  const std::int64_t clockMs = race->decidedAtMs.value_or(PracticeClockMs());
  const int winner = RaceGenerator::Compare(own.completed, own.totalMoves, own.elapsedMs, bot.completed, bot.totalMoves,
                                            bot.elapsedMs);
  return {.phase = Undecided() ? RacePhase::Running : RacePhase::Finished,
          .verdict = VerdictFor(PlayerSeat, winner),
          .own = AtClock(own, clockMs),
          .other = AtClock(bot, clockMs),
          .otherName = "БОТ",
          .elapsedMs = clockMs};
}

Routine PracticeRace::GeneratePracticeRace() {
  const int run = app.run;
  RaceHistory history(host.files, host.log, app.progress.SavePath());
  // The seed and the recent keys are taken before the work enters the pool, and the closure owns
  // both, so the generator shares no data with the game meanwhile.
  const auto fields =
      co_await InPool([seed = host.random.NewId(), recent = history.Keys()] { return CreateFields(seed, recent); });
  // The player may have left or started another race during the wait; late fields must then
  // neither open a board nor enter the history.
  if (run != app.run || app.mode != PlayMode::RacePractice) {
    co_return;
  }
  if (!fields) {
    app.Navigation().ShowHome();
    Toast("Не удалось подготовить гонку. Попробуй ещё раз.");
    co_return;
  }
  history.Remember(*fields);
  // The clock starts only now, so the time spent on generating is not counted.
  race = Race{.levels = *fields, .bot = RaceBot(*fields, practiceBotDifficulty), .startedAt = host.Time()};
  LoadPracticeRaceField();
}

void PracticeRace::LoadPracticeRaceField() {
  sheets.CloseOverlay();
  app.Navigation().LeaveBoard();
  // The number of completed fields is also the index of the next one: 0 loads the first, and 3
  // loads the fourth. A racer who has finished has no next field, so this must not run then.
  app.level = race->levels[race->own.completed];
  app.state = PuzzleEngine::Initial(app.level);
  app.moves = 0;
  app.history.clear();
  app.hintChip = NoChip;
  app.won = false;
  app.usedHint = false;
  app.dailyDate.clear();
  app.activeWeek.clear();
  app.activeWeekly.reset();
  app.gameVisible = true;
  // Ends the pause; otherwise the next update would load the same field again.
  race->nextFieldAt.reset();
  app.Shell().BuildShell();
}

void PracticeRace::AdvancePracticeRace() {
  // The limit comes first and returns, so a race that has just been decided neither loads a field
  // nor steps the bot.
  if (PracticeClockMs() >= RaceGenerator::DeadlineMs) {
    FinishPracticeRace(Ending::TimeLimit);
    return;
  }
  if (InIntermission() && ClockSeconds() >= *race->nextFieldAt) {
    LoadPracticeRaceField();
  }
  if (race->bot.IsDue(ClockSeconds())) {
    StepRaceBot();
  }
}

// The state and both counters change at once, before the chips slide, and the win is looked for
// only in SettleMove. The fourth move on a field after 10 earlier ones makes app.moves 4 and the
// race total 14.
void PracticeRace::PlayMove(Core::BoardState next) {
  app.state = std::move(next);
  ++app.moves;
  ++race->own.totalMoves;
  app.Sounds().PlaySound(false);
  Start(app.Board().AnimateState([this] { SettleMove(); }));
}

void PracticeRace::SettleMove() {
  // The time limit may have fallen while the chips were still sliding.
  if (Undecided() && PuzzleEngine::IsWon(app.level, app.state)) {
    ++race->own.completed;
    app.Sounds().PlaySound(true);
    if (race->own.Finished()) {
      // The player's time is fixed at the last field, while the race may go on until the bot
      // finishes or the limit falls.
      race->own.elapsedMs = PracticeClockMs();
    } else {
      // The race clock runs on through the pause: a field solved at 50 seconds is followed by the
      // next at 50 plus the length of the pause, once an update notices it.
      race->nextFieldAt = ClockSeconds() + RaceIntermissionSeconds;
    }
  }
  app.Game().RenderCounters();
  FinishIfBothAreDone();
}

// Called after a move of either racer, since either may be the second to finish. The first test
// keeps a decided race from ending twice.
void PracticeRace::FinishIfBothAreDone() {
  if (Undecided() && race->own.Finished() && race->bot.Progress().Finished()) {
    FinishPracticeRace(Ending::BothFinished);
  }
}

void PracticeRace::FinishPracticeRace(Ending ending) {
  // Set before the counters and Standing are asked, so that both work with the decided race and
  // its fixed time.
  race->decidedAtMs = PracticeClockMs();
  race->nextFieldAt.reset();
  app.Race().RenderRaceCounters();

  const RaceStanding result = Standing();
  // A race that the limit cut short was not decided by two finishes, so the sheet leads with what did decide it.
  const std::string detail = fmt::format("{} Практика без рейтинга. Новая гонка — новые поля.",
                                         ending == Ending::TimeLimit ? "Лимит времени истёк." : RaceComparisonText);
  // Standing fills in the other racer for every practice race, so it is read here without a test.
  app.Race().ShowRaceFinal(ResultTitle(result.verdict), result.own.totalMoves, result.own.elapsedMs,
                           result.other->totalMoves, result.other->elapsedMs, detail, [this] { OpenPracticeRace(); });
  app.Sounds().PlaySound(true);
}

double PracticeRace::ClockSeconds() const {
  return host.Time() - race->startedAt;
}

std::int64_t PracticeRace::PracticeClockMs() const {
  // The cast drops the fraction: 12.3456 seconds become 12,345 ms.
  return static_cast<std::int64_t>(ClockSeconds() * MillisPerSecond);
}

}  // namespace Vusk::UI
