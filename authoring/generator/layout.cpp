/*
 * Draws random boards without goals, and varies an existing one by moving a single chip. Terrain
 * goes down first, then the chips, then their traits and last their ids, because each step reads
 * what the earlier ones left in the level. Every choice comes from the Picker that is handed
 * along, so the order of the draws is part of the result: adding, dropping or swapping one changes
 * the boards that a seed leads to.
 */
#include "authoring/generator/layout.hpp"

#include <algorithm>
#include <numeric>

#include "base/lists.hpp"

namespace Vusk::Authoring {
namespace {

using Core::Chip;
using Core::Level;
using Core::Picker;
using Core::Point;

enum class Symmetry { LeftRight, TopBottom, HalfTurn, Diagonal };
// Must equal the number of enumerators above, since DrawLayout casts a draw below it straight to a
// Symmetry.
constexpr int SymmetryCount = 4;

/// One chip in so many is placed with no regard for the others.
constexpr int StrayChipOdds = 6;
/// One draw in so many of an edge cell for terrain is kept.
constexpr int EdgeTerrainOdds = 4;

// On a board of size 5 the cell (1, 0) goes to (1, 4), (3, 0), (3, 4) or (0, 1), in the order of
// the cases. A cell off the board stays off it, which AddTerrain relies on to drop both twins.
Point Reflected(Point cell, int size, Symmetry symmetry) {
  const int last = size - 1;
  switch (symmetry) {
    case Symmetry::LeftRight:
      return {cell.r, last - cell.c};
    case Symmetry::TopBottom:
      return {last - cell.r, cell.c};
    case Symmetry::HalfTurn:
      return {last - cell.r, last - cell.c};
    case Symmetry::Diagonal:
      return {cell.c, cell.r};
  }
  return cell;
}

int EdgesTouched(Point cell, int size) {
  return static_cast<int>(cell.r == 0 || cell.r == size - 1) + static_cast<int>(cell.c == 0 || cell.c == size - 1);
}

Point DrawCell(int size, Picker& picker) {
  const int row = picker.Next(size);
  const int column = picker.Next(size);
  return {row, column};
}

/// Terrain on an edge often only makes the board smaller, and in a corner it changes next to nothing.
Point DrawTerrainCell(int size, Picker& picker) {
  Point cell = DrawCell(size, picker);
  // A corner is always drawn again. The size must be at least 3: on a smaller board every cell is
  // a corner and the loop would not end.
  while (EdgesTouched(cell, size) == 2 || (EdgesTouched(cell, size) == 1 && picker.Next(EdgeTerrainOdds) != 0)) {
    cell = DrawCell(size, picker);
  }
  return cell;
}

/// How many stones or strips of ice to draw, each with its reflection.
int DrawPieceCount(int size, Picker& picker) {
  // One entry for each size from MinBoardSize up; at() throws for a size beyond the fifth. The
  // third size gives 1 + Next(2), so one or two pieces, and the fifth gives two or three.
  constexpr std::array Fewest{1, 1, 1, 1, 2};
  constexpr std::array Most{1, 1, 2, 3, 3};
  const int index = size - Core::MinBoardSize;
  return Fewest.at(index) + picker.Next(Most.at(index) - Fewest.at(index) + 1);
}

void AddTerrain(Level& layout, std::vector<Point> Level::* terrain, Point cell, Symmetry symmetry) {
  // The twins are checked one after the other, so a cell that is its own reflection is added only
  // once.
  for (const Point twin : {cell, Reflected(cell, layout.size, symmetry)}) {
    if (Inside(layout, twin) && !Contains(layout.walls, twin) && !Contains(layout.ice, twin)) {
      (layout.*terrain).push_back(twin);
    }
  }
}

void DrawWalls(Level& layout, Symmetry symmetry, Picker& picker) {
  for (int stones = DrawPieceCount(layout.size, picker); stones > 0; --stones) {
    AddTerrain(layout, &Level::walls, DrawTerrainCell(layout.size, picker), symmetry);
  }
}

void DrawIce(Level& layout, Symmetry symmetry, Picker& picker) {
  // Walls may already hold every cell that was drawn, so drawing goes on past the planned strips
  // until there is some ice.
  for (int strips = DrawPieceCount(layout.size, picker); strips > 0 || layout.ice.empty(); --strips) {
    Point cell = DrawTerrainCell(layout.size, picker);
    // A reference into `cell`, so that ++along moves the cell itself down or to the right. At size
    // 5 a strip is one to three cells long; AddTerrain cuts off what runs over the edge, and a
    // wall leaves a gap in it.
    int& along = picker.Next(2) == 0 ? cell.r : cell.c;
    for (int length = 1 + picker.Next((layout.size + 1) / 2); length > 0; --length, ++along) {
      AddTerrain(layout, &Level::ice, cell, symmetry);
    }
  }
}

Point DrawCellInLine(const Level& layout, Picker& picker) {
  Point cell = DrawCell(layout.size, picker);
  if (!layout.chips.empty() && picker.Next(StrayChipOdds) != 0) {
    const Chip& neighbour = layout.chips[picker.Next(Count(layout.chips))];
    const auto shared = picker.Next(2) == 0 ? &Point::r : &Point::c;
    // This can give the neighbour's own cell, which DrawChipCell then turns down.
    cell.*shared = neighbour.*shared;
  }
  return cell;
}

/// No push takes a chip off an edge, so edge cells are drawn half as often.
Point DrawChipCell(const Level& layout, Picker& picker) {
  while (true) {
    const Point cell = DrawCellInLine(layout, picker);
    const bool taken = Contains(layout.walls, cell) ||
                       std::ranges::any_of(layout.chips, [&](const Chip& chip) { return SameCell(chip, cell); });
    // Chips may stand on ice, but not on walls or on each other. The loop ends only if some cell
    // is still free.
    if (!taken && (EdgesTouched(cell, layout.size) == 0 || picker.Next(2) == 0)) {
      return cell;
    }
  }
}

/// The indexes of between one and `most` different chips.
std::vector<int> DrawChips(const Level& layout, int most, Picker& picker) {
  std::vector<int> indexes(layout.chips.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  const int wanted = 1 + picker.Next(most);
  while (Count(indexes) > wanted) {
    // Striking out indexes until enough are gone rules out duplicates and keeps the rest in
    // ascending order.
    indexes.erase(indexes.begin() + picker.Next(Count(indexes)));
  }
  return indexes;
}

void DrawChipTraits(Level& layout, const Mechanics& mechanics, Picker& picker) {
  const int chips = Count(layout.chips);
  if (mechanics.contains(Mechanic::Chains)) {
    for (const int index : DrawChips(layout, (chips + 1) / 2, picker)) {
      layout.chips[index].locked = 1;
    }
  }
  if (mechanics.contains(Mechanic::Pull)) {
    // With five chips at most two pull, so some chip still pushes. There must be at least two
    // chips, or `most` would be zero.
    for (const int index : DrawChips(layout, chips / 2, picker)) {
      layout.chips[index].kind = Core::ChipKind::Pull;
    }
  }
  if (mechanics.contains(Mechanic::Marks)) {
    int mark = picker.Next(Core::MaxMark);
    for (const int index : DrawChips(layout, std::min(chips, Core::MaxMark), picker)) {
      // Steps through 1 to MaxMark in a circle from a random start, so the chosen chips all get
      // different marks. Were MaxMark 3, a start of 2 would give 3, 1, 2.
      mark = mark % Core::MaxMark + 1;
      layout.chips[index].mark = mark;
    }
  }
}

void NumberInReadingOrder(std::vector<Chip>& chips) {
  std::ranges::sort(chips, {}, [](const Chip& chip) { return std::pair(chip.r, chip.c); });
  for (int index = 0; index < Count(chips); ++index) {
    chips[index].id = index;
  }
}

}  // namespace

int MostChips(int size) {
  return std::min(Core::MaxChips, size * size / 2);
}

Level DrawLayout(const Recipe& recipe, Picker& picker) {
  Level layout{.size = recipe.size};
  const auto symmetry = static_cast<Symmetry>(picker.Next(SymmetryCount));
  if (recipe.mechanics.contains(Mechanic::Walls)) {
    DrawWalls(layout, symmetry, picker);
  }
  if (recipe.mechanics.contains(Mechanic::Ice)) {
    DrawIce(layout, symmetry, picker);
  }
  while (Count(layout.chips) < recipe.chips) {
    layout.chips.push_back({DrawChipCell(layout, picker)});
  }
  DrawChipTraits(layout, recipe.mechanics, picker);
  NumberInReadingOrder(layout.chips);
  return layout;
}

Level Nudged(const Level& level, Picker& picker) {
  Level layout{.size = level.size, .chips = level.chips, .walls = level.walls, .ice = level.ice};
  // Drawn while the chip to move is still in its old place, so it cannot land there again and the
  // layout really changes. Goals, par and solution were left behind above, as they belong to the
  // old layout.
  const Point cell = DrawChipCell(layout, picker);
  Chip& chip = layout.chips[picker.Next(Count(layout.chips))];
  chip.r = cell.r;
  chip.c = cell.c;
  NumberInReadingOrder(layout.chips);
  return layout;
}

}  // namespace Vusk::Authoring
