// Counts the bytes that operator new has handed out and not yet had back, so that a benchmark can report them and
// their peak.
#pragma once

#include <cstdint>

namespace Vusk::Bench {

/// The bytes that operator new has handed out and not yet had back, as they were asked for.
[[nodiscard]] std::int64_t HeapLiveBytes();

/// The most bytes live at once since the last call, less those that were live at the call.
class HeapPeak {
 public:
  HeapPeak();

  [[nodiscard]] std::int64_t Bytes() const;

 private:
  std::int64_t baseline;
};

}  // namespace Vusk::Bench
