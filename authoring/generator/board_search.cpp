#include "authoring/generator/board_search.hpp"

#include <algorithm>
#include <map>

#include "authoring/generator/appraisal.hpp"
#include "authoring/generator/layout.hpp"
#include "authoring/generator/survey.hpp"
#include "core/puzzle/level_rules.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Authoring {
namespace {

using Core::Level;

/// Leaves a hint some room after a wrong tap or two.
constexpr int MaxPositions = HintPositions * 4 / 5;
/// Taking a mechanic away can open a board up.
constexpr int MaxPositionsWithoutMechanic = 2 * MaxPositions;

constexpr int LuckMattersFromPar = 4;
constexpr double MaxLuck = 1.0 / 12;

/// How many of a layout's most promising endings are looked at closely.
constexpr int ShortlistLength = 8;

/// What other work costs, in positions.
constexpr int LayoutCost = 20;
constexpr int AppraisalCost = 20;

bool Fits(const Ending& ending, const Recipe& recipe) {
  return (recipe.par < LuckMattersFromPar || ending.routes.luck <= MaxLuck) && (!recipe.detour || ending.detour) &&
         (!recipe.single || ending.routes.count == 1);
}

class BoardSearch {
 public:
  BoardSearch(const Recipe& wanted, Core::Picker& source, const std::set<std::string>& unwanted)
      : recipe(wanted), picker(source), taken(unwanted) {}

  std::optional<Level> Run(Effort effort) {
    while (spent < (best ? effort.polish : effort.limit)) {
      // The first half of the effort casts about; the second also looks around the best board so far.
      const bool refine = best && spent > effort.polish / 2 && picker.Next(2) == 0;
      Try(refine ? Nudged(*best, picker) : DrawLayout(recipe, picker));
    }
    return best;
  }

 private:
  void Try(const Level& layout) {
    spent += LayoutCost;
    if (!taken.empty() && taken.contains(Likeness(layout))) {
      return;
    }
    const Survey survey(layout, recipe.par, MaxPositions);
    spent += survey.PositionCount();
    plainer.clear();

    int looks = ShortlistLength;
    for (const Ending& ending : PromisingEndings(survey)) {
      // Once a layout has been surveyed without its mechanics, this is the cheapest way to rule an ending out.
      if (!plainer.empty() && !MechanicsMatter(layout, ending)) {
        continue;
      }
      Consider(layout, survey.LevelFor(ending), ending);
      if (--looks == 0) {
        break;
      }
    }
  }

  [[nodiscard]] std::vector<Ending> PromisingEndings(const Survey& survey) const {
    std::vector<Ending> endings = survey.Endings();
    std::erase_if(endings, [&](const Ending& ending) { return !Fits(ending, recipe); });
    std::ranges::stable_sort(endings, std::greater(),
                             [&](const Ending& ending) { return RouteScore(ending, recipe.par); });
    return endings;
  }

  void Consider(const Level& layout, Level level, const Ending& ending) {
    spent += AppraisalCost;
    const std::optional<int> playScore = PlayScore(level);
    if (!playScore) {
      return;
    }
    const int score = *playScore + RouteScore(ending, recipe.par);
    // A goal under a chip that does not suit it cannot be seen. Asked last, so that the search goes exactly as it did
    // before the rule until a board that hides a goal would have led it: where none ever would, the board is the same.
    if ((!best || score > bestScore) && MechanicsMatter(layout, ending) && !Core::HidesAGoal(level)) {
      best = std::move(level);
      bestScore = score;
    }
  }

  /// Marks go first, as the mechanic that most often changes nothing.
  bool MechanicsMatter(const Level& layout, const Ending& ending) {
    return std::all_of(recipe.mechanics.rbegin(), recipe.mechanics.rend(),
                       [&](Mechanic mechanic) { return SurveyWithout(layout, mechanic).HasOtherPar(ending.position); });
  }

  const Survey& SurveyWithout(const Level& layout, Mechanic mechanic) {
    if (!plainer.contains(mechanic)) {
      plainer.try_emplace(mechanic, Without(layout, mechanic), recipe.par, MaxPositionsWithoutMechanic);
      spent += plainer.at(mechanic).PositionCount();
    }
    return plainer.at(mechanic);
  }

  const Recipe& recipe;
  Core::Picker& picker;
  const std::set<std::string>& taken;
  int spent = 0;
  std::optional<Level> best;
  int bestScore = 0;
  /// Surveys of the layout in hand with one mechanic taken away, made when first needed.
  std::map<Mechanic, Survey> plainer;
};

}  // namespace

std::string Likeness(const Level& level) {
  return Core::PuzzleEngine::Canonical({.size = level.size, .chips = level.chips});
}

std::optional<Level> SearchBoard(const Recipe& recipe, Effort effort, Core::Picker& picker,
                                 const std::set<std::string>& taken) {
  return BoardSearch(recipe, picker, taken).Run(effort);
}

}  // namespace Vusk::Authoring
