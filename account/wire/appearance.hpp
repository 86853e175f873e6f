// How a player's chip looks to other players.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct PlayerAppearance {
  /// The id of the shape cosmetic.
  std::string shape;
  /// The id of the chip cosmetic.
  std::string style;
  /// The id of the skin.
  std::string color;
  /// "#RRGGBB".
  std::string colorHex;
  VUSK_FIELDS(shape, style, color, colorHex)
};

}  // namespace Vusk::Networking
