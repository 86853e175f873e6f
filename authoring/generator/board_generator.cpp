#include "authoring/generator/board_generator.hpp"

#include <algorithm>

#include "authoring/generator/board_search.hpp"
#include "authoring/generator/layout.hpp"
#include "base/lists.hpp"

namespace Vusk::Authoring {
namespace {

/// Short boards get next to no polish: there are few of them, and it would lead every seed to the same best ones.
constexpr int PolishPerParCubed = 10;
constexpr int SearchLimit = 150000;
constexpr int FewestChips = 2;
/// With fewer, there are so few taps to choose from that chance finds the solution.
constexpr int ChipsForALongSolution = 4;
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

/// The mechanic that is hardest to make matter. Pulling is never given up this way: it is what makes long solutions
/// possible on small boards.
std::optional<Mechanic> MostDemanding(const Mechanics& mechanics) {
  for (const Mechanic mechanic : {Mechanic::Marks, Mechanic::Walls, Mechanic::Ice, Mechanic::Chains}) {
    if (mechanics.contains(mechanic)) {
      return mechanic;
    }
  }
  return std::nullopt;
}

/// Changes whatever is most likely in the way, and leaves the wanted range of pars last. Ends at two plain chips and
/// one tap, which most layouts allow.
void Ease(Recipe& recipe, int minPar) {
  const bool tooFewChips = recipe.chips < ChipsForALongSolution && recipe.par >= ChipsForALongSolution;
  const auto demanding = MostDemanding(recipe.mechanics);
  if (recipe.chips > recipe.par + 1) {
    --recipe.chips;
  } else if (tooFewChips) {
    recipe.chips = ChipsForALongSolution;
  } else if (demanding && recipe.par <= minPar) {
    recipe.mechanics.erase(*demanding);
  } else if (recipe.par > 1) {
    --recipe.par;
  } else {
    recipe.mechanics.clear();
  }
}

}  // namespace

Core::Level GenerateBoard(std::string_view seed, const BoardRequest& request) {
  Core::Picker picker(seed);
  for (Recipe recipe = RecipeFor(request, picker);; Ease(recipe, request.minPar)) {
    const Effort effort{.polish = PolishPerParCubed * recipe.par * recipe.par * recipe.par, .limit = SearchLimit};
    if (auto board = SearchBoard(recipe, effort, picker)) {
      return std::move(*board);
    }
  }
}

}  // namespace Vusk::Authoring
