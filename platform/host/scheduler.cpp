/*
 * Owns the started strands and runs each from one suspension to the next. Start takes over the
 * routine's frame and runs it at once; Resume later continues strands whose phase and frame have
 * come, then drops those whose root is gone.
 */
#include "platform/host/scheduler.hpp"

#include "platform/host/host.hpp"

namespace Vusk {

using RoutineDetail::Phase;
using RoutineDetail::Strand;

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& group) {
  if (closed) {
    return {};
  }
  const auto strand = std::make_shared<Strand>(host);
  routine.frame.promise().strand = strand.get();
  strand->root = std::exchange(routine.frame, nullptr);
  strand->waiting = strand->root;
  strands.push_back(strand);
  // The handle joins the group before the first run, so the routine can already be stopped through
  // its group while it executes.
  group.emplace_back(strand);
  Run(*strand);
  return RoutineHandle(strand);
}

void Scheduler::Resume(Phase phase) {
  // A resumed routine may start others, so walk a copy.
  for (const auto& strand : std::vector(strands)) {
    if (!strand->stopped && strand->phase == phase && strand->firstFrame <= host.FrameCount()) {
      Run(*strand);
    }
  }
  std::erase_if(strands, [](const auto& strand) { return !strand->root; });
}

void Scheduler::Close() {
  // Set before the strands stop, because their scope guards may call Start.
  closed = true;
  for (const auto& strand : std::exchange(strands, {})) {
    strand->Stop();
  }
}

void Scheduler::Run(Strand& strand) {
  strand.executing = true;
  strand.waiting.resume();
  strand.executing = false;

  const auto root = std::coroutine_handle<Routine::promise_type>::from_address(strand.root.address());
  if (root.done() || strand.stopped) {
    // Copied out first, as Stop destroys the promise that holds it.
    const std::exception_ptr failure = root.promise().failure;
    strand.Stop();
    if (failure) {
      host.Guard([&] { std::rethrow_exception(failure); });
    }
  }
}

}  // namespace Vusk
