/*
 * Puts the storm's current room on the shared game screen and keeps its counters, tools and
 * pressure bar in step with the run. The run itself is held by the route and only read here, while
 * moves go through the featured move queue, and undo and reset go out as route commands. For each
 * accepted snapshot the route first calls AdoptStormPresentation, which may start the gust notice,
 * and then prepares and renders the board. The counters can be rendered at any moment, since they
 * return early unless a board is being played and its labels exist.
 */
#include "cups/storm/storm_board.hpp"

#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "base/scope_exit.hpp"
#include "cups/featured_layout.hpp"
#include "cups/storm/storm_beacons.hpp"
#include "cups/storm/storm_route.hpp"
#include "cups/sync/featured_move_queue.hpp"
#include "cups/sync/featured_paths.hpp"
#include "cups/sync/featured_puzzle.hpp"
#include "cups/sync/featured_sync.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

/// With no more moves than these before a gust, the bar turns to the warning colour.
constexpr int LowPressureMoves = 2;
constexpr std::int64_t FreshGustMs = 3500;
constexpr double GustNoticeSeconds = 2.2;
constexpr float GustSeconds = 0.35F;
constexpr Color GustFlash{0.86F, 0.35F, 0.23F, 0.09F};

// A run without a gust counts as 0, so its first gust with a positive sequence is seen as new.
int GustSequence(const StormRun& run) {
  return run.lastGust ? run.lastGust->sequence : 0;
}

const char* CleanlinessNote(const StormState& run) {
  if (!run.StormV2()) {
    return " · серверная попытка";
  }
  return run->cleanRoom ? " · чистая комната +100" : " · бонус чистоты потерян";
}

std::string QueueNote(int queued) {
  return queued == 0 ? "Отмена: −2 секунды · заново: −1 жизнь и −10 секунд"
                     : fmt::format("Ходы приняты: {} · подтверждаем на сервере", queued);
}

}  // namespace

void StormBoard::PrepareStormBoard() {
  const StormState& run = Run();
  if (!run.Is(StormStatus::Playing) || !run->currentLevel || !run->board) {
    return;
  }
  // The queue is given the confirmed board, revision and move count as the base on which its
  // waiting moves are shown.
  app.FeaturedMoves().PresentFeaturedPuzzle(StormPuzzleContext(*run), *run->currentLevel, *run->board, run->revision,
                                            run->moves);
  // The game screen's state is shared with other modes, so their marks are cleared. The local
  // history goes too, because undo here is a command to the server.
  app.activeWeek.clear();
  app.dailyDate.clear();
  app.won = false;
  app.history.clear();
}

void StormBoard::BuildStormPressureHud(const Ref<Node>& parent) {
  const Ref<Node> hud = Height(ui.Panel(parent, "StormPressureHud", Color::Clear, 0, 0, 1), 48);
  BuildStormBeacons(ui, hud, Run());
  stormPressureText = ui.Label(hud, "", 12, palette.goalColor, 18);
  stormPressureText->GetNode().SetName("StormPressure");
  stormPressureFill = FillBar(ui, hud, "Pressure", palette.goalColor, 4);
  // The label is created empty, so this first rendering gives it its text and sets the bar's real
  // length and colour.
  RenderStormPressure();
}

void StormBoard::RenderStormCounters() {
  const GameScreen& game = app.Game();
  // Everything below reads the run and writes to the game's labels, so both must exist: the first
  // tests cover the run, the last two the labels.
  if (!app.IsStorm() || !Run().Is(StormStatus::Playing) || !game.kickerText || !game.titleText) {
    return;
  }
  RenderHeadings();
  game.countText->SetText(fmt::format("{} / {}", app.Board().ChipsAtGoal(), app.state.chips.size()));
  game.moveText->SetText(std::to_string(app.moves));
  game.parText->SetText(RaceCountdown(Run().RemainingMs(app.ServerNow())));
  const std::string& status = app.Featured().featuredStatus;
  game.messageText->SetText(status.empty() ? QueueNote(app.FeaturedMoves().Queued()) : status);
  RenderTools();
  RenderStormPressure();
  app.Board().SetChipsPlayable(StormPlayable());
}

bool StormBoard::StormPlayable() const {
  const StormState& run = Run();
  // The deadline is compared with the server's clock, so the chips lock when time runs out even if
  // no new snapshot has arrived. The run is dereferenced only after the Playing test.
  return app.Featured().Showing(PlayMode::Storm) && run.Is(StormStatus::Playing) && run->remainingMs > 0 &&
         app.ServerNow() < run->deadlineAt && app.FeaturedMoves().CanQueueFeaturedPuzzle(StormPuzzleContext(*run));
}

void StormBoard::TapStormChip(int chipId) {
  if (!StormPlayable()) {
    return;
  }
  const StormRun& run = *Run();
  app.FeaturedMoves().EnqueueFeaturedPuzzle(StormPuzzleContext(run), StormActionPath(run.id),
                                            {.type = StormCommand::Move, .revision = run.revision, .chipId = chipId});
  // Shows the queued move in the counters and locks undo and reset without waiting for the reply.
  RenderStormCounters();
}

void StormBoard::UndoStormMove() {
  // Tested again at the tap, because the button's state dates from the last rendering and a move
  // may have been queued since.
  if (ToolsUsable()) {
    app.Storm().SendStormCommand(StormCommand::Undo);
  }
}

void StormBoard::ResetStormBoard() {
  if (ToolsUsable()) {
    app.Storm().SendStormCommand(StormCommand::Reset);
  }
}

void StormBoard::AdoptStormPresentation(const StormState& previous) {
  const StormState& run = Run();
  const bool sameRun = previous && run && previous->id == run->id;
  if (!sameRun) {
    // A notice left from another run would otherwise cover the new run's pressure line.
    stormGustNoticeUntil = 0;
  }
  // The exchange must stay first: it uses up the silent entry even when a later condition would
  // also end the method. Past this point both snapshots belong to the same run, so their counts
  // can be compared.
  if (std::exchange(stormPresentationEntry, false) || !sameRun || !run.StormV2() ||
      !app.Featured().Presenting(PlayMode::Storm)) {
    return;
  }
  if (previous->completed < run->completed && previous.Is(StormStatus::Playing)) {
    app.Featured().PlayFeaturedSound("StormClear");
  }
  // A gust is announced once, when its sequence rises, and only while recent: with the server's
  // clock at 10000, one at 6500 still counts and one at 6499 does not.
  if (run->lastGust && GustSequence(*run) > GustSequence(*previous) &&
      run->lastGust->at >= app.ServerNow() - FreshGustMs) {
    AnnounceGust();
  }
}

const StormState& StormBoard::Run() const {
  return app.Storm().State();
}

bool StormBoard::ToolsUsable() const {
  const FeaturedMoveQueue& queue = app.FeaturedMoves();
  // Undo and reset act on the confirmed position, so they wait until no move is queued and nothing
  // awaits an answer.
  return Run().Is(StormStatus::Playing) && !app.Featured().FeaturedPending() && !queue.AwaitingAuthority() &&
         queue.Queued() == 0;
}

void StormBoard::RenderHeadings() const {
  const GameScreen& game = app.Game();
  const StormState& run = Run();
  const bool hard = run->path == StormPath::Hard;
  game.kickerText->SetWrap(false).SetText(
      fmt::format("ШТОРМ · СЕКТОР {}/{}", run->forkIndex + 1LL, run.StormForkCount()));
  // The room's place is counted within the chosen path, which has two rooms when hard and three
  // otherwise.
  game.titleText->SetText(
      fmt::format("{} · {}/{}", hard ? "Рискованный путь" : "Тихая тропа", run->puzzleIndex + 1LL, hard ? 2 : 3));
  game.subtitleText->SetText(fmt::format("Жизни {}/3 · решено {}{}", run->lives, run->completed, CleanlinessNote(run)));
}

void StormBoard::RenderTools() const {
  const GameScreen& game = app.Game();
  game.undoButton->SetInteractable(ToolsUsable() && Run()->moves > 0);
  game.resetButton->SetInteractable(ToolsUsable());
  game.hintButton->SetActive(false);
  game.continueButton->SetActive(false);
}

void StormBoard::RenderStormPressure() const {
  if (!stormPressureText || !Run()) {
    return;
  }
  const StormRun& run = *Run();
  // The board's move count includes queued moves that the snapshot lacks, so they are taken off
  // the reserve at once. With a limit of 10, 3 used, 7 moves on the board and 5 confirmed, 2 are
  // unconfirmed, 5 are left and the bar is half full.
  const std::int64_t unconfirmed = std::max<std::int64_t>(0, std::int64_t{app.moves} - run.moves);
  const std::int64_t left = std::max<std::int64_t>(0, std::int64_t{run.pressureLimit} - run.pressureUsed - unconfirmed);
  const Color color = left > LowPressureMoves ? palette.goalColor : RaceOpponentColor;
  if (host.Time() < stormGustNoticeUntil) {
    stormPressureText->SetText("Порыв! −1 жизнь · −10 с · поле сохранено").SetColor(RaceOpponentColor);
  } else {
    stormPressureText
        ->SetText(
            fmt::format("До порыва {} · очки {} · чистых {}", Counted(left, Nouns::Moves), run.score, run.cleanRooms))
        .SetColor(color);
  }
  CupFill(stormPressureFill->SetColor(color), ShareOf(left, run.pressureLimit));
}

void StormBoard::AnnounceGust() {
  stormGustNoticeUntil = host.Time() + GustNoticeSeconds;
  app.Featured().PlayFeaturedSound("StormGust");
  if (!app.ReducedMotion()) {
    Start(StormGustEffect());
  }
}

Routine StormBoard::StormGustEffect() {
  const Ref<Node> board = app.Board().BoardRect();
  // The resting position is read before the first shift, so every frame is offset from the same
  // point and the shifts do not add up.
  const Vec2 rest = board ? board->Position() : Vec2();
  const auto shift = [&](float by) {
    if (board) {
      board->SetPosition(rest + Vec2{by, 0});
    }
  };
  const Ref<VuskGraphic> flash = ui.Graphic(app.safeRoot, "StormGustFlash", VuskShape::Rounded, GustFlash);
  Stretch(flash);
  // Runs however the routine ends, so the board returns to its place and the flash is removed. It
  // is declared after the things it refers to and is therefore destroyed before them.
  const ScopeExit calm([&] {
    shift(0);
    if (flash) {
      flash->GetNode().Destroy();
    }
  });
  for (float age = 0; age < GustSeconds && flash && !app.ReducedMotion() && app.Featured().Presenting(PlayMode::Storm);
       age += co_await NextFrame()) {
    const float progress = age / GustSeconds;
    // Three full swings whose height falls from 3 to 0. A twelfth of the way in, the sine is 1 and
    // the shift is 3 × 11/12 = 2.75.
    shift(3 * std::sin(6 * Pi * progress) * (1 - progress));
    flash->SetAlpha(GustFlash.a * (1 - progress));
  }
}

}  // namespace Vusk::UI
