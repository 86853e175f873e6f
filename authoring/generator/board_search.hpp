// Tries layout after layout for the best board that fits a recipe.
#pragma once

#include <optional>

#include "authoring/generator/recipe.hpp"
#include "core/puzzle/level.hpp"
#include "core/puzzle/picker.hpp"

namespace Vusk::Authoring {

/// Counted in positions searched rather than in time, so that the outcome is the same on every machine.
struct Effort {
  /// Spent on looking for a better board even when one has been found.
  int polish = 0;
  /// Spent before giving up on finding any.
  int limit = 0;
};

/// A board that is exactly what the recipe asks for, on which a hint finds the solution, every chip plays a part, every
/// mechanic changes the par, and random taps seldom win. The recipe needs from two to MostChips chips.
std::optional<Core::Level> SearchBoard(const Recipe& recipe, Effort effort, Core::Picker& picker);

}  // namespace Vusk::Authoring
