// The ways in which the game is played.
#pragma once

#include <string_view>

namespace Vusk::UI {

enum class PlayMode {
  /// Campaign, expedition, daily and weekly levels played alone; also the mode of the home screen.
  Solo,
  /// A room of two players on the same boards, races included.
  Duel,
  /// A room of two players taking turns on one board.
  Coop,
  RacePractice,
  Cup,
  Storm,
};

/// "solo", "duel", "coop", "race-practice", "cup" or "storm". A room's mode goes by the same name on the wire.
std::string_view ModeName(PlayMode mode);
/// The mode in which a room of that wire mode is played.
PlayMode RoomPlayMode(std::string_view roomMode);

}  // namespace Vusk::UI
