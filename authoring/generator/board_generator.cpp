#include "authoring/generator/board_generator.hpp"

#include <algorithm>

#include "authoring/generator/board_search.hpp"
#include "authoring/generator/layout.hpp"
#include "base/lists.hpp"

namespace Vusk::Authoring {
namespace {

constexpr Effort WhileARequestWaits{.polish = 4000, .limit = 100000};
constexpr int FewestChips = 2;
constexpr int LongestPar = 20;

Recipe RecipeFor(const BoardRequest& request, Core::Picker& picker) {
  const int size = std::clamp(request.size, Core::MinBoardSize, Core::MaxBoardSize);
  const int minPar = std::clamp(request.minPar, 1, LongestPar);
  const int maxPar = std::clamp(request.maxPar, minPar, LongestPar);
  return {.size = size,
          .chips = std::clamp(request.chips, FewestChips, MostChips(size)),
          .par = minPar + picker.Next(maxPar - minPar + 1),
          .mechanics = request.mechanics};
}

/// Gives up whatever is most likely in the way. Ends at two plain chips and one tap, which most layouts allow.
void Ease(Recipe& recipe) {
  if (recipe.chips > recipe.par + 1) {
    --recipe.chips;
  } else if (Count(recipe.mechanics) >= recipe.par) {
    recipe.mechanics.erase(std::prev(recipe.mechanics.end()));
  } else if (recipe.par > 1) {
    --recipe.par;
  }
}

}  // namespace

Core::Level GenerateBoard(std::string_view seed, const BoardRequest& request) {
  Core::Picker picker(seed);
  for (Recipe recipe = RecipeFor(request, picker);; Ease(recipe)) {
    if (auto board = SearchBoard(recipe, WhileARequestWaits, picker)) {
      return std::move(*board);
    }
  }
}

}  // namespace Vusk::Authoring
