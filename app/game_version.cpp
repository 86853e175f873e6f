/*
 * Returns VUSK_VERSION as a view, which does not own its characters.
 */
#include "app/game_version.hpp"

namespace Vusk::UI {

std::string_view GameVersion() {
  return VUSK_VERSION;
}

}  // namespace Vusk::UI
