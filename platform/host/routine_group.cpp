/*
 * Passes routines to the host's scheduler and keeps their handles, dropping ended ones at each
 * start.
 */
#include "platform/host/routine_group.hpp"

#include "platform/host/host.hpp"

namespace Vusk {

RoutineHandle RoutineGroup::Start(Routine routine) {
  std::erase_if(started, [](const RoutineHandle& handle) { return !handle.Running(); });
  return host.scheduler.Start(std::move(routine), started);
}

void RoutineGroup::StopAll() {
  // The list is emptied first, so a scope guard that starts a routine here cannot invalidate the
  // loop.
  for (const RoutineHandle& handle : std::exchange(started, {})) {
    handle.Stop();
  }
}

}  // namespace Vusk
