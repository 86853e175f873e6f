// What a routine can wait for, besides another routine.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

#include "platform/host/routine.hpp"
#include "platform/services/http.hpp"

namespace Vusk {

/// Waits for the next frame and gives its length in seconds: `elapsed += co_await NextFrame();`.
RoutineOf<float> NextFrame();
/// Waits until this frame has been laid out and drawn.
Routine EndOfFrame();
/// Waits for the first later frame by which that much real time has passed.
Routine Seconds(double seconds);
/// Looks at the condition now and then once a frame; loses no frame when it already holds.
Routine Until(std::function<bool()> condition);
/// The same with a deadline; false when the time ran out first.
RoutineOf<bool> Until(std::function<bool()> condition, double timeoutSeconds);

/// Sends the request and waits for its outcome. Stopping the routine abandons the exchange.
RoutineOf<HttpResponse> Fetch(HttpRequest request);

namespace RoutineDetail {
/// Hands the job to the pool and waits until it has run.
Routine Submit(std::function<void()> job);
}  // namespace RoutineDetail

/// Runs the work off the main thread and gives its result, or throws what it threw. The work must own its inputs
/// (capture by value): it runs on even if the routine is stopped.
template <class Work, class Result = std::invoke_result_t<Work>>
RoutineOf<Result> InPool(Work work) {
  const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> result = task->get_future();
  co_await RoutineDetail::Submit([task] { (*task)(); });
  co_return result.get();
}

}  // namespace Vusk
