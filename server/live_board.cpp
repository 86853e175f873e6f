/*
 * Guards for a move on a board held by the server: one compares revisions, the other computes the
 * board after a tap, and both refuse by throwing.
 */
#include "server/live_board.hpp"

#include <utility>

#include "core/puzzle/puzzle_engine.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server {

void RequireRevision(int claimed, int present) {
  if (claimed != present) {
    throw Refusal(Status::Conflict, "revision_stale", "Поле изменилось. Обновляем его.");
  }
}

Core::BoardState AfterTap(const Core::Level& level, const Core::BoardState& board, int chipId) {
  Core::StepResult step = Core::PuzzleEngine::Step(level, board, chipId);
  // An idle tap is refused, so a caller that gets a board back knows that it changed.
  if (!step.changed) {
    throw Refusal(Status::Unprocessable, "move_idle", "Этот толчок ничего не меняет.");
  }
  return std::move(step.state);
}

}  // namespace Vusk::Server
