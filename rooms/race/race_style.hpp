// The clock text and the two colours that races, cups and the storm share.
#pragma once

#include <cstdint>
#include <string>

#include "ui/colors.hpp"

namespace Vusk::UI {

inline constexpr Color RaceSelfColor = Hex("77dbc7");
inline constexpr Color RaceOpponentColor = Hex("f39586");

/// Rounded up, and never below 0.
constexpr std::int64_t WholeSecondsLeft(std::int64_t milliseconds) {
  return milliseconds > 0 ? (milliseconds - 1) / 1000 + 1 : 0;
}

/// "m:ss", rounded up to the whole second.
std::string RaceCountdown(std::int64_t milliseconds);

}  // namespace Vusk::UI
