// One sector of a day's route: the rooms of both its paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/wire/storm.hpp"

namespace Vusk::Server::Storm {

struct Path {
  /// As it is offered at the fork.
  Networking::StormChoice choice;
  std::vector<Core::Level> rooms;

  VUSK_FIELDS(choice, rooms)
};

struct Sector {
  std::vector<Path> paths;

  VUSK_FIELDS(paths)
};

/// Later sectors have more kinds of obstacle.
[[nodiscard]] Sector GenerateSector(std::string_view seed, int index);

}  // namespace Vusk::Server::Storm
