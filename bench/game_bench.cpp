// The game's own processor time. Its meshes and glyphs are built as for a window; only the renderer is left out.
#include <benchmark/benchmark.h>

#include "app/board/board_presentation.hpp"
#include "app/board/board_view.hpp"
#include "app/shell/screen_shell.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "platform/scene/scene.hpp"
#include "tests/game_rig/game_phone.hpp"

namespace Vusk::Testing {
namespace {

struct RunningGame {
  RunningGame() { phone.display.visible = true; }

  /// The 7 × 7 campaign level with the most on it.
  void OpenBusiestBoard() {
    const auto weight = [](const Core::Level& level) {
      return std::pair(level.size, level.chips.size() + level.walls.size() + level.ice.size());
    };
    phone.OpenLevel(std::ranges::max_element(app.catalog.Campaign(), {}, weight)->id);
  }

  World world;
  GamePhone phone{world};
  UI::VuskApp& app = phone.Launch();
};

void FrameHome(benchmark::State& state) {
  RunningGame game;
  for ([[maybe_unused]] const auto iteration : state) {
    game.world.Frames();
  }
}
BENCHMARK(FrameHome)->Unit(benchmark::kMicrosecond);

/// Every frame has breathing chips on the move and the largest ring burst; starting them anew is counted too.
void FrameBoard7x7(benchmark::State& state) {
  RunningGame game;
  UI::VuskApp& app = game.app;
  game.OpenBusiestBoard();
  game.phone.Wear(Core::CosmeticId::ChipAurora);
  Core::BoardState other = Core::PuzzleEngine::Step(app.level, app.state, app.level.solution.front()).state;
  RoutineHandle burst;
  for ([[maybe_unused]] const auto iteration : state) {
    if (!app.animating) {
      std::swap(app.state, other);
      app.Start(app.Board().AnimateState({}));
    }
    if (!burst.Running()) {
      burst = app.Start(app.Presentation().ArrivalEffect(app.state.chips.front(), Core::CosmeticId::RingVolcano));
    }
    game.world.Frames();
  }
}
BENCHMARK(FrameBoard7x7)->Unit(benchmark::kMicrosecond);

/// With its layout, the meshes of its first frame and the freeing of the screen that it replaces.
void BuildShell(benchmark::State& state, bool board) {
  RunningGame game;
  if (board) {
    game.OpenBusiestBoard();
  }
  Scene& scene = game.phone.GetHost().GetScene();
  for ([[maybe_unused]] const auto iteration : state) {
    game.app.Shell().BuildShell();
    benchmark::DoNotOptimize(&scene.Draw());
    scene.FreeDestroyed();
  }
}
BENCHMARK_CAPTURE(BuildShell, Home, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildShell, Board7x7, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vusk::Testing
