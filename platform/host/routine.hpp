// Frame-stepped routines: coroutines that a component starts and that the host resumes on the main thread.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vusk {

class Host;

namespace RoutineDetail {

/// The point in a frame at which a wait is looked at.
enum class Phase { AfterSteps, EndOfFrame };

/// One started routine, together with the routines that it is awaiting.
struct Strand {
  explicit Strand(Host& home) : host(home) {}

  /// Destroys the routines, innermost first; while they execute, that is left until they next suspend.
  void Stop();

  Host& host;
  std::coroutine_handle<> root;
  std::coroutine_handle<> waiting;
  Phase phase = Phase::AfterSteps;
  std::int64_t firstFrame = 0;
  bool executing = false;
  bool stopped = false;
};

struct PromiseBase {
  /// Hands control straight back to the awaiting routine, so that no frame is lost.
  struct Return : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      const PromiseBase& promise = self.promise();
      return promise.caller && !promise.strand->stopped ? promise.caller : std::noop_coroutine();
    }
  };

  static std::suspend_always initial_suspend() noexcept { return {}; }
  static Return final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  void RethrowFailure() const {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }

  Strand* strand = nullptr;
  std::coroutine_handle<> caller;
  std::exception_ptr failure;
};

template <class T>
struct Outcome : PromiseBase {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() {
    RethrowFailure();
    return std::move(*value);
  }

  std::optional<T> value;
};

template <>
struct Outcome<void> : PromiseBase {
  static void return_void() {}
  void Take() const { RethrowFailure(); }
};

}  // namespace RoutineDetail

/// A routine that ends with a value. It does nothing until it is awaited or started, and an exception that leaves it
/// reaches the routine that awaits it.
///
/// A routine outlives the expression that made it: take parameters by value, and never make a capturing lambda one.
template <class T>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : RoutineDetail::Outcome<T> {
    RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  RoutineOf(RoutineOf&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  RoutineOf& operator=(RoutineOf&&) = delete;
  ~RoutineOf() {
    if (frame) {
      frame.destroy();
    }
  }

  static bool await_ready() { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    frame.promise().strand = caller.promise().strand;
    frame.promise().caller = caller;
    if (frame.promise().strand->stopped) {
      return std::noop_coroutine();
    }
    return frame;
  }
  T await_resume() { return frame.promise().Take(); }

 private:
  friend class Scheduler;
  explicit RoutineOf(std::coroutine_handle<promise_type> coroutine) : frame(coroutine) {}

  std::coroutine_handle<promise_type> frame;
};

using Routine = RoutineOf<void>;

/// Refers to a started routine without keeping it alive. The default one refers to none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineDetail::Strand> started) : strand(std::move(started)) {}

  [[nodiscard]] bool Running() const;
  /// Ends the routine and runs its scope guards. One that stops itself goes on until its next `co_await`.
  void Stop() const;

 private:
  std::weak_ptr<RoutineDetail::Strand> strand;
};

/// Turns a routine with a value into one that can be started: `Start(Then(api.Get(path), [this](Response r) {...}))`.
template <class T, class Callback>
Routine Then(RoutineOf<T> routine, Callback callback) {
  if constexpr (std::is_void_v<T>) {
    co_await routine;
    callback();
  } else {
    callback(co_await routine);
  }
}

}  // namespace Vusk
