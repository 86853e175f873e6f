/*
 * Builds every wait from two awaitables: CurrentHost fetches the host through the strand, and
 * Yield records there which routine to resume and when. The longer waits loop over Yield, checking
 * a clock, a condition, a call or a flag each time the scheduler resumes them.
 */
#include "platform/host/waits.hpp"

#include <atomic>

#include "platform/host/host.hpp"

namespace Vusk {

namespace {

using RoutineDetail::Phase;
using RoutineDetail::Strand;

/// Keeps a wait of a whole number of frames from overrunning by one through rounding.
constexpr double TimeTolerance = 1e-7;

/// Gives the host that the routine runs in, without suspending.
struct CurrentHost : std::suspend_always {
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> routine) {
    host = &routine.promise().strand->host;
    // False resumes the routine immediately, so asking for the host costs no frame.
    return false;
  }
  [[nodiscard]] Host& await_resume() const { return *host; }

  Host* host = nullptr;
};

/// The one real suspension, from which every wait is built.
struct Yield : std::suspend_always {
  explicit Yield(Phase until = Phase::AfterSteps) : phase(until) {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    Strand& strand = *routine.promise().strand;
    // With nested routines this is the innermost one, which the scheduler then resumes directly
    // instead of the root.
    strand.waiting = routine;
    strand.phase = phase;
    // A plain wait begun in frame 10 resumes in frame 11 at the earliest; an end-of-frame wait can
    // still finish in frame 10.
    strand.firstFrame = strand.host.FrameCount() + (phase == Phase::AfterSteps ? 1 : 0);
  }

  Phase phase;
};

}  // namespace

RoutineOf<float> NextFrame() {
  const Host& host = co_await CurrentHost();
  co_await Yield();
  co_return host.DeltaTime();
}

Routine EndOfFrame() {
  co_await Yield(Phase::EndOfFrame);
}

Routine Seconds(double seconds) {
  const Host& host = co_await CurrentHost();
  const double deadline = host.RealTime() + seconds - TimeTolerance;
  // Yielding before the first check makes even a wait of zero seconds last until a later frame.
  co_await Yield();
  while (host.RealTime() < deadline) {
    co_await Yield();
  }
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) {
    co_await Yield();
  }
}

RoutineOf<bool> Until(std::function<bool()> condition, double timeoutSeconds) {
  const Host& host = co_await CurrentHost();
  const double deadline = host.RealTime() + timeoutSeconds - TimeTolerance;
  // The condition is tested before the deadline, so one that comes true on the very frame the time
  // runs out still gives true.
  while (!condition()) {
    if (host.RealTime() >= deadline) {
      co_return false;
    }
    co_await Yield();
  }
  co_return true;
}

RoutineOf<HttpResponse> Fetch(HttpRequest request) {
  const Host& host = co_await CurrentHost();
  // The call lives in this routine's frame, so stopping the routine destroys it.
  const std::unique_ptr<HttpCall> call = host.http.Send(std::move(request));
  std::optional<HttpResponse> response;
  while (!response) {
    co_await Yield();
    response = call->Poll();
  }
  co_return std::move(*response);
}

Routine RoutineDetail::Submit(std::function<void()> job) {
  const Host& host = co_await CurrentHost();
  // Shared with the job, which may finish after a stopped routine's frame is gone.
  const auto done = std::make_shared<std::atomic<bool>>(false);
  host.pool.Submit([job = std::move(job), done] {
    job();
    *done = true;
  });
  co_await Yield();
  while (!*done) {
    co_await Yield();
  }
}

}  // namespace Vusk
