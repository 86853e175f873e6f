/*
 * Steps the shared clock and the phones together, one frame at a time, clock first.
 */
#include "tests/rig/world.hpp"

#include <cmath>

#include "tests/rig/phone.hpp"

namespace Vusk::Testing {

void World::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    clock.Advance(frameSeconds);
    for (Phone* phone : phones) {
      phone->RunFrame();
    }
  }
}

void World::Run(double seconds) {
  // At 0.2 a frame, one second makes 5 frames; a time shorter than half a frame still makes one.
  Frames(std::max(1, static_cast<int>(std::lround(seconds / frameSeconds))));
}

bool World::RunUntil(const std::function<bool()>& condition, double seconds) {
  const double deadline = clock.MonotonicSeconds() + seconds;
  while (!condition()) {
    if (clock.MonotonicSeconds() >= deadline) {
      return false;
    }
    Frames();
  }
  return true;
}

}  // namespace Vusk::Testing
