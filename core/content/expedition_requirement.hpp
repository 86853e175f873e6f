// How far a player must get in the campaign before each expedition opens.
#pragma once

#include <algorithm>
#include <array>

namespace Vusk::Core {

/// The verified campaign levels needed for the group at this place, from 0, in the catalogue. A place before the first
/// or past the last reads as the nearest.
constexpr int ExpeditionRequirement(int groupIndex) {
  constexpr std::array Required = {50, 100, 200, 300, 400, 500};
  return Required[std::clamp(groupIndex, 0, static_cast<int>(Required.size()) - 1)];
}

}  // namespace Vusk::Core
