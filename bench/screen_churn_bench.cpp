// Whether going from screen to screen leaves anything behind: the allocator's bytes in use are read after a warm-up
// and again after a thousand changes of screen, made by taps as a player makes them.
//
// The home screen counts down to the next daily puzzle, and every new second is a new text for the font's cache of
// shaped texts, which is bounded but large. So that only the changes of screen are measured, the warm-up goes through
// the same thousand changes, and after each pass the wall clock is set back to where the warm-up began: the measured
// run shows the same seconds, whose texts are known by then.
#include <cstdint>
#include <initializer_list>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/heap_meter.hpp"
#include "tests/game_rig/game_phone.hpp"

namespace Vusk::Testing {
namespace {

/// Home, the campaign, a board, back twice, then the settings and the account sheets, each closed with back.
constexpr int ChangesPerRound = 8;
constexpr int MeasuredChanges = 1000;
/// The first pass meets every text and fills the caches; in the second, their containers reach their full capacity.
constexpr int WarmUpPasses = 2;
/// After each tap, as long as a player takes to see the screen: its animations have run to their end.
constexpr double LookSeconds = 0.5;

/// Everything that malloc holds for the program, the C libraries' blocks too. It moves by some tens of bytes even when
/// the same blocks are held, as malloc rounds and splits them differently, and freed blocks that it keeps at hand for
/// each thread count as in use; the heap meter's count is the exact one.
std::int64_t MallocBytesInUse() {
  return static_cast<std::int64_t>(mallinfo2().uordblks);
}

/// What the headless phone writes down for tests to look at is no part of the game's memory.
void ForgetRecords(GamePhone& phone) {
  phone.audio.played.clear();
  phone.device.vibrations.clear();
  phone.device.openedUrls.clear();
  phone.network.ForgetSent();
  phone.log.warnings.clear();
}

void Round(GamePhone& phone) {
  ForgetRecords(phone);
  const auto look = [&] { phone.world.Run(LookSeconds); };
  phone.Press("HomeCampaign");
  look();
  phone.Press("Level 1");
  phone.WaitFor("the board", [&] { return phone.App().CurrentScreen() == "game"; });
  look();
  phone.Back();
  look();
  phone.Back();
  phone.WaitFor("the home screen", [&] { return phone.App().CurrentScreen() == "home"; });
  look();
  for (const char* button : {"IconButton Settings", "IconButton Person"}) {
    phone.Press(button);
    phone.WaitFor("a sheet", [&] { return !phone.SheetKind().empty(); });
    look();
    phone.Back();
    phone.WaitForSheet("");
    look();
  }
  ForgetRecords(phone);
}

void Rounds(GamePhone& phone) {
  for (int change = 0; change < MeasuredChanges; change += ChangesPerRound) {
    Round(phone);
  }
}

void ScreenChurn(benchmark::State& state) {
  World world;
  GamePhone phone{world};
  phone.display.visible = true;
  phone.Launch();
  Round(phone);
  const std::int64_t wallClock = world.clock.UtcMillis();
  for (int pass = 0; pass < WarmUpPasses; ++pass) {
    Rounds(phone);
    world.clock.SetUtcMillis(wallClock);
  }

  const double startedAt = world.clock.MonotonicSeconds();
  const std::int64_t heapBefore = Bench::HeapLiveBytes();
  const std::int64_t mallocBefore = MallocBytesInUse();
  for ([[maybe_unused]] auto run : state) {
    Rounds(phone);
  }
  const std::int64_t heapGrowth = Bench::HeapLiveBytes() - heapBefore;
  const std::int64_t mallocGrowth = MallocBytesInUse() - mallocBefore;

  if (!phone.log.errors.empty()) {
    state.SkipWithError(phone.log.errors.front().c_str());
  }
  state.counters = {{"changes", MeasuredChanges},
                    {"game_seconds", world.clock.MonotonicSeconds() - startedAt},
                    {"heap_bytes", static_cast<double>(heapBefore)},
                    {"heap_growth_bytes", static_cast<double>(heapGrowth)},
                    {"malloc_bytes", static_cast<double>(mallocBefore)},
                    {"malloc_growth_bytes", static_cast<double>(mallocGrowth)}};
}
BENCHMARK(ScreenChurn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Vusk::Testing
