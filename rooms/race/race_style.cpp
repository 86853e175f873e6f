#include "rooms/race/race_style.hpp"

#include <fmt/format.h>

namespace Vusk::UI {

std::string RaceCountdown(std::int64_t milliseconds) {
  const std::int64_t seconds = WholeSecondsLeft(milliseconds);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace Vusk::UI
