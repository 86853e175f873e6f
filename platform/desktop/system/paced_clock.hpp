// A clock under which a slow machine runs the game in slow motion instead of skipping parts of it.
#pragma once

#include <algorithm>

#include "base/clock.hpp"

namespace Vusk {

/// Keeps real time, except that no frame counts for longer than the limit. Self-checks look at an animation at a set
/// moment, which one stalled frame would otherwise jump over. The wall clock is left alone.
class PacedClock final : public Clock {
 public:
  PacedClock(const Clock& realTime, double longestFrameSeconds) : real(realTime), longestFrame(longestFrameSeconds) {}

  void BeginFrame() {
    frameBegan = MonotonicSeconds();
    frameBeganReally = real.MonotonicSeconds();
  }

  [[nodiscard]] std::int64_t UtcMillis() const override { return real.UtcMillis(); }
  [[nodiscard]] double MonotonicSeconds() const override {
    return frameBegan + std::min(real.MonotonicSeconds() - frameBeganReally, longestFrame);
  }

 private:
  const Clock& real;
  const double longestFrame;
  double frameBeganReally = real.MonotonicSeconds();
  double frameBegan = frameBeganReally;
};

}  // namespace Vusk
