// The earliest moment at which something may be tried again. It starts out due.
#pragma once

#include <algorithm>
#include <limits>

#include "platform/host/host.hpp"

namespace Vusk::Networking {

class DueTimer {
 public:
  explicit DueTimer(const Host& home) : host(home) {}

  [[nodiscard]] bool Due() const { return host.Time() >= dueAt; }
  void Wake() { dueAt = 0; }
  void Postpone(double seconds) { dueAt = host.Time() + seconds; }

  /// Called before and after a piece of work, these postpone the next one without losing a Wake that came in between.
  void Suspend() { dueAt = std::numeric_limits<double>::infinity(); }
  void ResumeIn(double seconds) { dueAt = std::min(dueAt, host.Time() + seconds); }

 private:
  const Host& host;
  double dueAt = 0;
};

}  // namespace Vusk::Networking
