// What every board must be, checked with the game's own rules and none of the generator's searches.
#pragma once

#include "core/puzzle/level.hpp"

namespace Vusk::Testing {

/// Valid, with every goal in sight at the start, a true par and a winning solution that a hint finds, rules that are
/// named and that all matter, and no easy win by chance.
void ExpectSoundBoard(const Core::Level& level);

struct ShortestSolutions {
  double all = 0;
  /// Those that never take a chip off a goal that suits it.
  double withoutDetour = 0;
  /// The chance that random effective taps play one of them.
  double luck = 0;
};

/// Whether the reference solution taps or moves every chip, so that none is only there to fill the board.
bool EveryChipTakesPart(const Core::Level& level);

/// Counts the wins in exactly `par` taps, which must be the true par.
ShortestSolutions CountShortestSolutions(const Core::Level& level);

}  // namespace Vusk::Testing
