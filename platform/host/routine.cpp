/*
 * Stopping sets a flag and destroys the frames at once only while nothing executes; handles hold
 * weak pointers, so a destroyed strand counts as not running.
 */
#include "platform/host/routine.hpp"

namespace Vusk {

void RoutineDetail::Strand::Stop() {
  stopped = true;
  if (root && !executing) {
    std::exchange(root, nullptr).destroy();
  }
}

bool RoutineHandle::Running() const {
  const auto started = strand.lock();
  return started && !started->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto started = strand.lock()) {
    started->Stop();
  }
}

}  // namespace Vusk
