// Boards drawn by hand as rows of text.
#pragma once

#include <string>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk::Authoring {

/// The drawn board with its true par, solution and rules. Cells are set apart by spaces and made of these signs:
/// `.` floor, `#` wall, `~` ice, `o` goal, `+` pushing chip, `-` pulling chip, `+!` and `-!` the same in chains.
/// Throws std::invalid_argument unless the drawing is a valid level that a hint can solve and on which no chained chip
/// hides a goal.
Core::Level LevelFromDrawing(const std::vector<std::string>& rows);

}  // namespace Vusk::Authoring
