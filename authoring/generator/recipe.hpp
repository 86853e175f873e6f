// Exactly what kind of board is wanted.
#pragma once

#include "authoring/generator/mechanic.hpp"

namespace Vusk::Authoring {

struct Recipe {
  int size = 0;
  int chips = 0;
  int par = 0;
  Mechanics mechanics;
  /// Every shortest solution takes a chip off a goal that suits it.
  bool detour = false;
  /// There is only one shortest solution.
  bool single = false;
};

}  // namespace Vusk::Authoring
