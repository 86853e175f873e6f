// A number of moves in words.
#pragma once

#include <string>

namespace Vusk::UI {

/// "1 ход", "2 хода", "5 ходов".
std::string MovesLabel(int moves);

}  // namespace Vusk::UI
