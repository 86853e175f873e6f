// The processor time of a frame while a cup's round is replayed, with its meshes and glyphs but without the renderer.
#include <benchmark/benchmark.h>

#include "tests/game_rig/cup_fight.hpp"
#include "tests/game_rig/game_phone.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Testing {
namespace {

/// Six reveals of three seconds, which both fighters survive.
constexpr int ReplayFrames = 1000;

/// A phone that draws as a shown one does, with its cup fight begun.
struct Fight {
  Fight() {
    phone.display.visible = true;
    phone.Launch();
    cup.Begin();
  }

  World world;
  WorldServer server{world};
  GamePhone phone{world};
  CupFight cup{server, world, phone};
};

/// The polls of those seconds are counted too, and with them the time that the server takes to answer.
void FrameCupReplay(benchmark::State& state) {
  Fight fight;
  for ([[maybe_unused]] const auto iteration : state) {
    if (!fight.cup.Revealing()) {
      state.PauseTiming();
      fight.cup.PlayToNextReveal();
      state.ResumeTiming();
    }
    fight.world.Frames();
  }
}
BENCHMARK(FrameCupReplay)->Iterations(ReplayFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vusk::Testing
