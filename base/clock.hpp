// Where time comes from, so that tests can step it.
#pragma once

#include <cstdint>

namespace Vusk {

class Clock {
 public:
  virtual ~Clock() = default;

  /// The wall clock in Unix milliseconds; the user may set it back.
  [[nodiscard]] virtual std::int64_t UtcMillis() const = 0;
  /// Seconds since an arbitrary moment; never goes back.
  [[nodiscard]] virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] std::int64_t UtcMillis() const override;
  [[nodiscard]] double MonotonicSeconds() const override;
};

}  // namespace Vusk
