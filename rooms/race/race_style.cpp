/*
 * Turns millisecond counts into clock texts with integer arithmetic alone.
 */
#include "rooms/race/race_style.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace Vusk::UI {

std::string RaceCountdown(std::int64_t milliseconds) {
  const std::int64_t seconds = WholeSecondsLeft(milliseconds);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string RaceTime(std::int64_t milliseconds) {
  // 61 250 ms gives 612 tenths, so 61 whole seconds and "1:01.2"; a negative time reads "0:00.0".
  const std::int64_t tenths = std::max<std::int64_t>(0, milliseconds) / 100;
  const std::int64_t seconds = tenths / 10;
  return fmt::format("{}:{:02}.{}", seconds / 60 % 60, seconds % 60, tenths % 10);
}

}  // namespace Vusk::UI
