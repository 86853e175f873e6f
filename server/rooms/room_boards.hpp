// The fresh boards of a room.
#pragma once

#include <string>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk::Server::Rooms {

struct Terms;

/// Their level ids lie between 70000 and 70999.
[[nodiscard]] std::vector<Core::Level> MakeBoards(const Terms& terms, const std::string& seed);

}  // namespace Vusk::Server::Rooms
