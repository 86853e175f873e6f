// The version of the game as players see it.
#pragma once

#include <string_view>

namespace Vusk::UI {

/// Such as "1.0.0".
std::string_view GameVersion();

}  // namespace Vusk::UI
