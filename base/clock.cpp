/*
 * Reads the system's wall clock, floored to whole milliseconds, and its steady clock, in
 * fractional seconds for measuring intervals.
 */
#include "base/clock.hpp"

#include <chrono>

namespace Vusk {

std::int64_t SystemClock::UtcMillis() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemClock::MonotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Vusk
