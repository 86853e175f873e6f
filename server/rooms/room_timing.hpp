// How long things take in a room, in milliseconds.
#pragma once

#include <cstdint>

#include "core/puzzle/race_generator.hpp"

namespace Vusk::Server::Rooms {

inline constexpr std::int64_t CountdownMs = 3'000;
inline constexpr std::int64_t RaceIntermissionMs = 800;
/// Outside races a sheet with the field's result is shown, and a team mate has to poll to see it.
inline constexpr std::int64_t StageIntermissionMs = 3'000;
inline constexpr std::int64_t DuelLimitMs = Core::RaceGenerator::DeadlineMs;

/// A seat shows as connected for this long after it was heard from.
inline constexpr std::int64_t ConnectedMs = 10'000;
/// A duellist who is silent for this long has lost.
inline constexpr std::int64_t ReconnectMs = 60'000;
/// A room in which nothing is done for this long is closed.
inline constexpr std::int64_t IdleRoomMs = 1'800'000;

}  // namespace Vusk::Server::Rooms
