// Sources of randomness and the identifiers drawn from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vusk {

class Random {
 public:
  virtual ~Random() = default;

  virtual std::uint64_t Next() = 0;

  /// A whole number from `low` to `high`, both included.
  int Between(int low, int high);
  /// A number from 0 up to, but not including, 1.
  double Fraction();
  std::string Bytes(std::size_t count);
  /// A fresh identifier: 32 lower-case hexadecimal digits.
  std::string NewId();
};

/// Unpredictable: fit for keys and tokens.
class SystemRandom final : public Random {
 public:
  std::uint64_t Next() override;
};

/// The same sequence for the same seed, on every machine.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next() override;

 private:
  std::uint64_t state;
};

}  // namespace Vusk
