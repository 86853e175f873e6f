// Makes a board to order from a seed, quickly enough to do so while a request waits.
#pragma once

#include <string_view>

#include "authoring/generator/mechanic.hpp"

namespace Vusk::Authoring {

struct BoardRequest {
  int size = 5;
  int chips = 4;
  Mechanics mechanics;
  int minPar = 3;
  int maxPar = 5;
};

/// A valid level with its true `par`, a `solution` and its `requiredRules`; the id and the texts are the caller's to
/// set. The same seed and request give the same board on every machine.
///
/// Never fails: a request that no good board is found for (twelve taps on a 3 × 3 board, five mechanics in one tap) is
/// eased step by step until one is. The chip count gives way first, then the mechanics, and the range of pars last.
Core::Level GenerateBoard(std::string_view seed, const BoardRequest& request);

}  // namespace Vusk::Authoring
