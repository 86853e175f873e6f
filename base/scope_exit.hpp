// Runs an action when its scope is left, whether by a return, an exception or a routine being stopped.
#pragma once

#include <utility>

namespace Vusk {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action(); }

 private:
  Action action;
};

}  // namespace Vusk
