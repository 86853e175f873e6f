// Puts back what a suite has changed, however the suite ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/host/host.hpp"

namespace Vusk::QA {

/// Runs its steps, in order, when its scope is left. A step that throws is logged and the rest still run: a broken
/// screen, or one that is gone because the game is closing, must not keep the save from being put back.
class [[nodiscard]] Restoration {
 public:
  Restoration(const Host& home, std::initializer_list<std::function<void()>> undoing) : host(home), steps(undoing) {}
  Restoration(const Restoration&) = delete;
  Restoration& operator=(const Restoration&) = delete;
  ~Restoration() {
    for (const std::function<void()>& step : steps) {
      host.Guard(step);
    }
  }

 private:
  const Host& host;
  std::vector<std::function<void()>> steps;
};

}  // namespace Vusk::QA
