// What every room snapshot passes before anything uses it, and the questions that are asked of one.
#pragma once

#include <optional>
#include <string_view>

#include "account/wire/room_snapshot.hpp"

namespace Vusk::Networking {

inline constexpr int RoomCodeLength = 6;

/// Six upper-case Latin letters or digits.
bool ValidCode(std::string_view code);

/// Copies a race's winner, hides a ranked board until the match starts, and drops a result that has no id.
void NormalizeSnapshot(RoomSnapshot& snapshot);
/// False also for a board that fails the rules' own checks.
bool IsValidSnapshot(const RoomSnapshot& snapshot);
/// Whether the snapshot holds a board that fails the rules' own checks.
bool CarriesUnplayableBoard(const RoomSnapshot& snapshot);
/// The snapshot normalised, unless there is none or it is not valid.
std::optional<RoomSnapshot> UsableSnapshot(std::optional<RoomSnapshot> snapshot);
/// Whether the match is over; a race in which only the own seat has finished is not.
bool IsFinalSnapshot(const RoomSnapshot& snapshot);

/// Whether the room is ranked and not over, so that leaving it may forfeit the game.
bool IsLiveRanked(const RoomSnapshot& snapshot);
bool IsRaceRoom(const RoomSnapshot& snapshot);
/// The number of fields in the match; a snapshot that gives none counts as a classic duel.
int RoomTotal(const RoomSnapshot& snapshot);
/// Null when `you` lies outside the seats.
const RoomPlayer* OwnSeat(const RoomSnapshot& snapshot);
/// Whether the own seat is that account's; never for a guest.
bool SeatedAs(const RoomSnapshot& snapshot, std::string_view accountId);

}  // namespace Vusk::Networking
