// The two searches that a player waits for, a hint and the boards of a practice race, and the content that every start
// reads.
#include <benchmark/benchmark.h>

#include "base/files.hpp"
#include "base/resource_folder.hpp"
#include "bench/heap_meter.hpp"
#include "core/content/content_catalog.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"

namespace Vusk::Core {
namespace {

using Bench::HeapPeak;

/// The slowest hint: no win is found, so the search runs to its bound. Budget: 5 ms and 4 MB.
void Solve20000(benchmark::State& timer) {
  constexpr int Bound = 20000;
  const Level level{
      .size = 7,
      .chips = {{{3, 3}, 0, ChipKind::Pull},
                {{1, 1}, 1, ChipKind::Pull},
                {{5, 5}, 2, ChipKind::Pull},
                {{3, 1}, 3, ChipKind::Push},
                {{1, 3}, 4, ChipKind::Push},
                {{3, 5}, 5, ChipKind::Push}},
      .goals = {{0, 0}, {0, 1}, {0, 6}, {6, 0}, {6, 5}, {6, 6}},
      .walls = {{0, 3}, {5, 1}},
      .ice = {{2, 2}, {4, 4}},
  };
  const BoardState start = PuzzleEngine::Initial(level);
  for ([[maybe_unused]] auto iteration : timer) {
    const SolveResult result = PuzzleEngine::Solve(level, start, Bound);
    if (result.solution || result.visited != Bound) {
      timer.SkipWithError("the search did not end at its bound");
      break;
    }
  }
  const HeapPeak heap;
  benchmark::DoNotOptimize(PuzzleEngine::Solve(level, start, Bound));
  timer.counters["heap"] =
      benchmark::Counter(static_cast<double>(heap.Bytes()), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(Solve20000)->Unit(benchmark::kMillisecond);

/// Twelve boards, averaged over seeds because the number of attempts depends on the seed. Budget: 3 ms.
void RaceCreate(benchmark::State& timer) {
  int race = 0;
  for ([[maybe_unused]] auto iteration : timer) {
    benchmark::DoNotOptimize(RaceGenerator::Create("race-" + std::to_string(race++)));
  }
}
BENCHMARK(RaceCreate)->Unit(benchmark::kMillisecond);

/// The packaged content parsed and every level validated, as at the start of the game and of the server. The file is
/// read once, outside the measure.
void ContentLoad(benchmark::State& timer) {
  const std::string text =
      DiskFiles().Read(JoinPath(ResourceFolder(), std::string(ContentCatalog::ResourceName) + ".json"));
  for ([[maybe_unused]] auto iteration : timer) {
    benchmark::DoNotOptimize(ContentCatalog::FromJson(text));
  }
  timer.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ContentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vusk::Core
