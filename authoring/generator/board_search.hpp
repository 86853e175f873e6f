// Tries layout after layout for the best board that fits a recipe.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "authoring/generator/recipe.hpp"
#include "core/puzzle/level.hpp"
#include "core/puzzle/picker.hpp"

namespace Vusk::Authoring {

/// The most positions that the game searches for a hint.
inline constexpr int HintPositions = 20000;

/// Counted in positions searched rather than in time, so that the outcome is the same on every machine.
struct Effort {
  /// Spent on looking for a better board even when one has been found.
  int polish = 0;
  /// Spent before giving up on finding any.
  int limit = 0;
};

/// Equal for boards that a player could take for one another: the same chips in the same places, however the board is
/// turned and whatever its goals and terrain.
std::string Likeness(const Core::Level& level);

/// A board that is exactly what the recipe asks for, on which a hint finds the solution, every chip plays a part, every
/// mechanic changes the par, random taps seldom win, and no goal starts under a chip that does not suit it. Its
/// Likeness is not among the `taken`. The recipe needs from two to MostChips chips.
std::optional<Core::Level> SearchBoard(const Recipe& recipe, Effort effort, Core::Picker& picker,
                                       const std::set<std::string>& taken = {});

}  // namespace Vusk::Authoring
