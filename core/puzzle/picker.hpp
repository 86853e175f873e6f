// A small random source that gives the same numbers from the same seed text on every device.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vusk::Core {

/// Make each draw a statement of its own: C++ leaves the order of a call's arguments open.
class Picker {
 public:
  /// Hashes the seed's UTF-16 units with FNV-1a.
  explicit Picker(std::string_view seed);

  /// One xorshift step, reduced to a number below `bound`, which must be positive; with 0, the whole new state, read
  /// as a signed number.
  int Next(int bound);

 private:
  std::uint32_t value;
};

}  // namespace Vusk::Core
