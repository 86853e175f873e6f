/*
 * Routes board actions by play mode: some go to the mode's own feature, others to the room as a
 * request, and solo ones change the shared state here. A solo tap computes the next position,
 * pushes the old one onto app.history, starts the animation and settles the win when that calls
 * back. A solo undo walks the same history backwards, so app.history and app.moves have to change
 * together.
 */
#include "app/play/board_play.hpp"

#include "app/board/board_view.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/feedback/haptic_feedback.hpp"
#include "app/game/game_screen.hpp"
#include "app/play/solo_victory.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "cups/cup/cup_tie_board.hpp"
#include "cups/storm/storm_board.hpp"
#include "player/saves/run_journal.hpp"
#include "rooms/race/practice_race.hpp"

namespace Vusk::UI {

void BoardPlay::TapChip(int chipId) {
  if (app.IsStorm()) {
    app.StormPlay().TapStormChip(chipId);
  } else if (app.IsCup()) {
    app.CupTie().SendCupTie("puzzleMove", chipId);
  } else if (app.gameVisible && app.ResponsiveRoomInput()) {
    // Moves can be queued in such a room, so this path leaves networkBusy alone and the next tap
    // need not wait for the answer to this one.
    AcknowledgeTap();
    app.RoomActionRequested(Core::ActionType::Move, chipId, app.room->revision);
  } else if (app.CanPlay()) {
    AcknowledgeTap();
    if (app.IsPracticeRace()) {
      app.Practice().TapPracticeRaceChip(chipId);
    } else if (app.IsSolo()) {
      TapSoloChip(chipId);
    } else {
      SendRoomAction(Core::ActionType::Move, chipId);
    }
  }
}

void BoardPlay::Undo() {
  if (app.IsStorm()) {
    app.StormPlay().UndoStormMove();
  } else if (app.IsSolo()) {
    UndoSoloMove();
  } else if (!app.IsRace()) {
    SendRoomAction(Core::ActionType::Undo);
  }
}

void BoardPlay::ResetPuzzle() {
  if (app.IsStorm()) {
    app.StormPlay().ResetStormBoard();
  } else if (app.IsCup()) {
    app.CupTie().SendCupTie("puzzleReset", NoChip);
  } else if (app.IsRace()) {
    app.Practice().RestartRace();
  } else if (!app.IsSolo()) {
    SendRoomAction(Core::ActionType::Reset);
  } else if (!app.BoardBusy()) {
    // The date and the week go along so that a daily or weekly board restarts as the same task,
    // not as a plain campaign level.
    app.Navigation().LoadLevel(app.level, app.dailyDate, app.activeWeek);
  }
}

void BoardPlay::SendRoomAction(const std::string& type, int chipId) {
  if (!app.InRoom() || !app.CanPlay()) {
    return;
  }
  // Unless the room takes queued moves, this flag makes BoardBusy true, and CanPlay then turns
  // further requests away until it is cleared.
  app.networkBusy = true;
  app.Game().RenderCounters();
  app.RoomActionRequested(type, chipId, app.room->revision);
}

void BoardPlay::AcknowledgeTap() {
  app.hintChip = NoChip;
  app.Haptics().HapticPulse();
}

void BoardPlay::TapSoloChip(int chipId) {
  Core::StepResult step = Core::PuzzleEngine::Step(app.level, app.state, chipId);
  // A tap that changes nothing costs no move and leaves neither a history entry nor a journal
  // record.
  if (!step.changed) {
    Toast(IdleTapMessage);
    app.Game().RenderCounters();  // The tap has dismissed the hint, if one was shown.
    return;
  }
  // Stores the old position and installs the new one in one step. From an empty history and 0
  // moves, three taps leave three positions and a count of 3.
  app.history.push_back(std::exchange(app.state, std::move(step.state)));
  ++app.moves;
  app.Runs().RecordCloudAction(Core::ActionType::Move, chipId);
  app.Sounds().PlaySound(false);
  Start(app.Board().AnimateState([this] { SettleSoloMove(); }));
}

void BoardPlay::SettleSoloMove() {
  app.won = Core::PuzzleEngine::IsWon(app.level, app.state);
  app.Game().RenderCounters();
  if (app.won) {
    app.Victory().CompleteSolo();
  }
}

void BoardPlay::UndoSoloMove() {
  if (app.history.empty() || app.BoardBusy()) {
    return;
  }
  // Undo also works after a win, because BoardBusy does not look at won; the victory sheet must
  // then close and won be cleared.
  sheets.CloseOverlay();
  app.won = false;
  app.hintChip = NoChip;
  // Playing on does not restore this flag, so CompleteSolo will not count the attempt as clean,
  // however short the final solution is.
  app.dailyQuestAttemptPure = false;
  app.state = std::move(app.history.back());
  app.history.pop_back();
  --app.moves;
  app.Runs().RecordCloudAction(Core::ActionType::Undo, NoChip);
  Start(app.Board().AnimateState([this] { app.Game().RenderCounters(); }));
}

}  // namespace Vusk::UI
