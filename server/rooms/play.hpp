// What a seat can do on its board: tap, take a tap back, and start the field again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/rooms/room.hpp"

namespace Vusk::Server::Rooms {

/// The game's ActionBody, read so that what was left out can be told from a zero.
struct Action {
  std::string type;
  int chipId = -1;
  std::optional<int> revision;
  std::optional<int> levelIndex;
  std::string actionId;

  VUSK_FIELDS(type, chipId, revision, levelIndex, actionId)
};

[[nodiscard]] bool CanUndo(const Room& room, int seat);

/// Applies the action to `level`, the seat's present field, or refuses the request. True when it solved the field.
bool Play(Room& room, int seat, const Core::Level& level, const Action& action, std::int64_t now);

}  // namespace Vusk::Server::Rooms
