/*
 * Shows the puzzle that settles a drawn match and sends the player's moves and resets. BuildCupTie
 * lays out the board once the snapshot holds one, RefreshCupTie redraws it from later snapshots,
 * and Update keeps the reset button in step with what may be sent. Both drawing paths call
 * PresentPosition before they touch the board view, and everything that is sent must first pass
 * CupTiePlayable.
 */
#include "cups/cup/cup_tie_board.hpp"

#include "app/board/board_presentation.hpp"
#include "app/board/board_view.hpp"
#include "app/screen_kit.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_state.hpp"
#include "cups/sync/featured_move_queue.hpp"
#include "cups/sync/featured_paths.hpp"
#include "cups/sync/featured_puzzle.hpp"
#include "cups/sync/featured_sync.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr float MaxBoardSide = 350;

}  // namespace

void CupTieBoard::BuildCupTie(const Ref<Node>& parent) {
  if (!app.Cup().State().HasTieBoard()) {
    ui.Label(parent, "Подключаем задачу тай-брейка…", 14, palette.muted);
    return;
  }
  PresentPosition();
  ui.Label(parent, "Ничья: реши одинаковую задачу быстрее соперника. Время — 45 секунд.", 12, palette.textColor)
      ->SetAlign(Align::MiddleCentre);

  // The board leaves 40 units beside it until it reaches its cap: a shell 375 wide gives a side of
  // 335, one of 390 or more gives 350.
  const float side = std::min(app.shell->Width() - 40, MaxBoardSide);
  const Ref<Node> field = Height(ui.Rect(parent, "CupTieField"), side + 6);
  const Ref<Node> board = ui.Graphic(field, "Board", VuskShape::Rounded, palette.boardColor, side)->SetRadius(15);
  app.Board().BuildBoard(board, TileStyle::Flat);

  const auto reset = [this] { SendCupTie(CupOrderType::PuzzleReset, NoChip); };
  resetButton = ui.TextButton(parent, "Заново", reset, palette.textColor, palette.surface);
  resetButton->GetNode().SetName("CupTieReset");
  app.Presentation().RememberArrivals();
}

void CupTieBoard::RefreshCupTie() {
  // The reset button also marks that the board has been built: BuildCupTie creates it after the
  // board and returns before that while it shows the waiting line.
  if (resetButton && app.Cup().State().HasTieBoard()) {
    PresentPosition();
    app.Board().RenderBoard(false);
  }
}

void CupTieBoard::Update() const {
  if (resetButton) {
    resetButton->SetInteractable(CanReset());
  }
}

// Moves are taken only while the cup is the mode on show, the tie-break is running and unsolved,
// and the queue accepts this puzzle. The deadline is compared with server time and is exclusive:
// at tieDeadlineAt itself the board is already closed.
bool CupTieBoard::CupTiePlayable() const {
  const CupState& cup = app.Cup().State();
  if (!app.Featured().Showing(PlayMode::Cup) || !cup.HasTieBoard()) {
    return false;
  }
  const CupMatch& match = *cup.MyCupMatch();
  return InTieBreak(match) && cup.MyCupTie()->solvedAt == 0 && app.ServerNow() < match.tieDeadlineAt &&
         app.FeaturedMoves().CanQueueFeaturedPuzzle(CupPuzzleContext(match));
}

// Moves go through the queue, so one can follow another before the first is answered. Every other
// type is sent directly as a command, and only when CanReset allows it.
void CupTieBoard::SendCupTie(const std::string& type, int chipId) {
  if (!CupTiePlayable()) {
    return;
  }
  const CupState& cup = app.Cup().State();
  const CupMatch& match = *cup.MyCupMatch();
  const FeaturedRequest request{
      .type = type, .matchId = match.id, .revision = cup.MyCupTie()->revision, .chipId = chipId};
  if (type == CupOrderType::PuzzleMove) {
    app.FeaturedMoves().EnqueueFeaturedPuzzle(CupPuzzleContext(match), CupCommandPath(cup->id, CupCommand::Order),
                                              request);
  } else if (CanReset()) {
    app.Cup().SendCupCommand(CupCommand::Order, request);
  }
}

// Reads the match, the tie, its level and its board without checking them, so callers test
// HasTieBoard first.
void CupTieBoard::PresentPosition() {
  const CupState& cup = app.Cup().State();
  const CupMatch& match = *cup.MyCupMatch();
  const CupTiePlayer& tie = *cup.MyCupTie();
  app.FeaturedMoves().PresentFeaturedPuzzle(CupPuzzleContext(match), match.tieLevel.value(), tie.board.value(),
                                            tie.revision, tie.moves);
}

// A reset waits until the queue is empty: with one move still queued the button is off, though the
// board itself may be playable.
bool CupTieBoard::CanReset() const {
  return app.FeaturedMoves().Queued() == 0 && CupTiePlayable();
}

}  // namespace Vusk::UI
