/*
 * Reads a drawing cell by cell into a level, then has the engine validate and solve it, so that
 * par, solution and rules come from the board itself and need not be written beside it.
 */
#include "authoring/export/drawing.hpp"

#include <stdexcept>

#include "authoring/generator/board_search.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"
#include "core/puzzle/level_rules.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Authoring {
namespace {

using Core::PuzzleEngine;

// Signs combine within a cell: "~o+" is a pushing chip on an icy goal. Chips get their ids in
// reading order from 0, so moving one in the drawing can renumber others.
void DrawCell(Core::Level& level, Core::Point cell, const std::string& signs) {
  if (signs.find_first_not_of(".#~o+-!") != std::string::npos) {
    throw std::invalid_argument("Unknown sign in " + signs);
  }
  if (Contains(signs, '#')) {
    level.walls.push_back(cell);
  }
  if (Contains(signs, '~')) {
    level.ice.push_back(cell);
  }
  if (Contains(signs, 'o')) {
    level.goals.push_back(cell);
  }
  if (Contains(signs, '+') || Contains(signs, '-')) {
    const char* kind = Contains(signs, '-') ? Core::ChipKind::Pull : Core::ChipKind::Push;
    level.chips.push_back({cell, Count(level.chips), kind, Contains(signs, '!') ? 1 : 0});
  }
}

}  // namespace

Core::Level LevelFromDrawing(const std::vector<std::string>& rows) {
  Core::Level level{.size = Count(rows)};
  for (int row = 0; row < level.size; ++row) {
    std::vector<std::string> cells = Split(rows[row], ' ');
    // Several spaces in a row leave empty parts, which would otherwise count as cells.
    std::erase(cells, "");
    if (Count(cells) != level.size) {
      throw std::invalid_argument("The drawing is not square");
    }
    for (int column = 0; column < level.size; ++column) {
      DrawCell(level, {row, column}, cells[column]);
    }
  }
  PuzzleEngine::Validate(level);
  if (Core::HidesAGoal(level)) {
    throw std::invalid_argument("A chained chip stands on a goal, which the player cannot see");
  }

  // The search is held to HintPositions, so a board that is beyond a hint's reach is refused here.
  const auto solution = PuzzleEngine::Solve(level, PuzzleEngine::Initial(level), HintPositions).solution;
  if (!solution) {
    throw std::invalid_argument("A hint cannot solve the drawing");
  }
  level.solution = *solution;
  level.par = Count(*solution);
  level.requiredRules = Core::RulesOf(level);
  return level;
}

}  // namespace Vusk::Authoring
