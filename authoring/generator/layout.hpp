// Random layouts: boards with terrain and chips, but no goals yet.
#pragma once

#include "authoring/generator/recipe.hpp"
#include "core/puzzle/level.hpp"
#include "core/puzzle/picker.hpp"

namespace Vusk::Authoring {

/// The most chips that leave room for terrain and for moving on a board of this size.
int MostChips(int size);

/// Symmetric terrain, and chips that mostly stand in line with one another, with every mechanic of the recipe.
Core::Level DrawLayout(const Recipe& recipe, Core::Picker& picker);

/// The layout of the level with one chip standing somewhere else.
Core::Level Nudged(const Core::Level& level, Core::Picker& picker);

}  // namespace Vusk::Authoring
