// A clock that moves only when a test moves it.
#pragma once

#include <cmath>
#include <cstdint>

#include "base/clock.hpp"

namespace Vusk::Testing {

class SteppedClock final : public Clock {
 public:
  /// Wednesday 2026-03-11, noon on the game's clock.
  static constexpr std::int64_t DefaultStart = 1773219600000;

  explicit SteppedClock(std::int64_t startMillis = DefaultStart) : start(startMillis) {}

  [[nodiscard]] std::int64_t UtcMillis() const override { return start + std::llround(elapsed * 1000); }
  [[nodiscard]] double MonotonicSeconds() const override { return elapsed; }

  void Advance(double seconds) { elapsed += seconds; }
  /// Sets the wall clock alone, as a user would.
  void SetUtcMillis(std::int64_t millis) { start += millis - UtcMillis(); }

 private:
  std::int64_t start;
  double elapsed = 0;
};

/// A phone's own wall clock: another clock, set that far ahead of it (behind, when negative), and stepped with it.
class OffsetClock final : public Clock {
 public:
  explicit OffsetClock(const Clock& shared) : base(shared) {}

  [[nodiscard]] std::int64_t UtcMillis() const override { return base.UtcMillis() + offsetMillis; }
  [[nodiscard]] double MonotonicSeconds() const override { return base.MonotonicSeconds(); }

  std::int64_t offsetMillis = 0;

 private:
  const Clock& base;
};

}  // namespace Vusk::Testing
