// The server makes these boards while a request waits.
#include <string>

#include <benchmark/benchmark.h>

#include "authoring/generator/board_generator.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Authoring {
namespace {

using enum Mechanic;

void SeededBoard(benchmark::State& state, const BoardRequest& request) {
  int seed = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // The rising seed makes the result a mean over many seeds. The count restarts at "1" on each
    // call, so two runs of equal length meet the same seeds in the same order.
    benchmark::DoNotOptimize(GenerateBoard(std::to_string(++seed), request));
  }
}

BENCHMARK_CAPTURE(SeededBoard, Short, BoardRequest{5, 4, {Walls}, 4, 6})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeededBoard, Long, BoardRequest{6, 5, {Walls, Ice, Pull}, 7, 9})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vusk::Authoring
