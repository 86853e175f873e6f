// A room's state in words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/wire/room_snapshot.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {

/// The status line of a room that is not counting seconds down.
std::string RoomStatusText(const Networking::RoomSnapshot& room);
/// How a finished race was decided: by both results, or by what ended it before that.
std::string RaceSettlement(const Networking::RoomSnapshot& room);
/// A seated player's name as the seat lines show it: neutral, and no longer than the server keeps a name.
std::string SeatName(std::string_view name);
/// The seats of a classic duel or a co-op room, one a line.
std::vector<NameLine> SeatLines(const Networking::RoomSnapshot& room);
std::string StakeText(const Networking::RoomStake& stake);

}  // namespace Vusk::UI
