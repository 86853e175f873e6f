/*
 * Converts between play modes and their names.
 */
#include "app/play_mode.hpp"

#include <array>

#include "account/wire/room_snapshot.hpp"

namespace Vusk::UI {

std::string_view ModeName(PlayMode mode) {
  // The order must follow the enumerators of PlayMode, which serve as indexes; a mode without an
  // entry makes at() throw std::out_of_range.
  constexpr std::array Names = {"solo", Networking::RoomMode::Duel, Networking::RoomMode::Coop, "race-practice", "cup",
                                "storm"};
  return Names.at(static_cast<std::size_t>(mode));
}

PlayMode RoomPlayMode(std::string_view roomMode) {
  // Anything but co-op counts as a duel, race rooms included.
  return roomMode == Networking::RoomMode::Coop ? PlayMode::Coop : PlayMode::Duel;
}

}  // namespace Vusk::UI
