/*
 * Takes a comparable snapshot of the run and position, and tells whether an unsolved solo board is
 * visible.
 */
#include "player/videos/board_moment.hpp"

#include "app/vusk_app.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::UI {

BoardMoment BoardMoment::Of(const VuskApp& app) {
  return {.run = app.run, .position = Core::PuzzleEngine::StateKey(app.state)};
}

bool ShowsOpenSoloBoard(const VuskApp& app) {
  return app.gameVisible && app.IsSolo() && !app.won;
}

}  // namespace Vusk::UI
