// Finds the taps that a test needs on a board which came from the server without its solution.
#pragma once

#include <string>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk::Testing {

/// The chip ids of a shortest win. Both functions throw when the board has no such taps.
std::vector<int> WinningTaps(const Core::Level& level, const Core::BoardState& board);
/// So many taps that each change the board and none wins it.
std::vector<int> WastedTaps(const Core::Level& level, const Core::BoardState& board, int count);

/// The JSON of a reply in which every chip that has the second chip id of the text takes the first: each board in it
/// then holds two chips of one id. Throws when the text names fewer than two ids.
std::string WithRepeatedChipId(std::string json);

}  // namespace Vusk::Testing
