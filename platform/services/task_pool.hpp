// Where work that leaves the main thread runs. A routine uses it through `co_await InPool(work)`.
#pragma once

#include <functional>

namespace Vusk {

class TaskPool {
 public:
  virtual ~TaskPool() = default;

  /// Returns at once. The job must not throw.
  virtual void Submit(std::function<void()> job) = 0;
};

}  // namespace Vusk
