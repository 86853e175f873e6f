#include "core/puzzle/packed_board.hpp"

#include <algorithm>
#include <bit>

#include "base/lists.hpp"

namespace Vusk::Core {
namespace {

constexpr int CellCount = CellStride * CellStride;
constexpr Cell LastCell = CellCount - 1;

/// Up, down, left and right, as the difference between a cell and its neighbour.
constexpr std::array<int, 4> Directions = {-CellStride, CellStride, -1, 1};

/// On no board, so it can stand for "no cell" and for a goal that no chip can reach.
constexpr CellSet UnreachableCell = CellBit(LastCell);

constexpr CellSet Square(int size) {
  CellSet cells = 0;
  for (int row = 0; row < size; ++row) {
    cells |= (CellBit(size) - 1) << CellAt(row, 0);
  }
  return cells;
}

/// A step over any edge lands in the eighth row or column, so it needs no check of its own.
constexpr CellSet Neighbour(CellSet cell, int direction) {
  return std::rotl(cell, direction);
}

/// For each cell and direction, all the cells that lie that way on the largest board.
constexpr auto Rays = [] {
  constexpr CellSet Largest = Square(MaxBoardSize);
  std::array<std::array<CellSet, Directions.size()>, CellCount> rays{};
  for (Cell cell = 0; cell < CellCount; ++cell) {
    for (std::size_t way = 0; way < Directions.size(); ++way) {
      for (CellSet next = Neighbour(CellBit(cell), Directions[way]); (next & Largest) != 0;
           next = Neighbour(next, Directions[way])) {
        rays[cell][way] |= next;
      }
    }
  }
  return rays;
}();

/// The cell of a ray that comes first when walking in its direction. With none, a cell that is on no board.
constexpr Cell Nearest(CellSet cells, int direction) {
  return direction < 0 ? (LastCell - std::countl_zero(cells)) & LastCell : std::countr_zero(cells | UnreachableCell);
}

/// Where a chip that has entered a cell comes to rest: it goes on for as long as it stands on ice and the way is free.
constexpr CellSet Slide(CellSet cell, int direction, CellSet free, CellSet ice) {
  while ((Neighbour(cell & ice, direction) & free) != 0) {
    cell = Neighbour(cell, direction);
  }
  return cell;
}

CellSet CellsOf(const Level& level, const std::vector<Point>& points) {
  CellSet cells = 0;
  for (const Point& point : points) {
    if (Inside(level, point)) {
      cells |= CellBit(CellAt(point.r, point.c));
    }
  }
  return cells;
}

}  // namespace

std::optional<PackedBoard> PackedBoard::From(const Level& level, std::span<const Chip> chips) {
  const bool fits = level.size <= MaxBoardSize && chips.size() <= MaxChips &&
                    std::ranges::all_of(chips, [&](const Chip& chip) { return Inside(level, chip); });
  if (!fits) {
    return std::nullopt;
  }
  PackedBoard board;
  board.chipCount = Count(chips);
  for (int index = 0; index < board.chipCount; ++index) {
    const Chip& chip = chips[index];
    board.start.Place(index, CellAt(chip.r, chip.c), chip.locked != 0);
    board.pulls[index] = chip.Pulls();
  }
  board.PlaceTerrain(level);
  board.PlaceGoals(level, chips);
  board.PairTwins(chips);
  return board;
}

void PackedBoard::PlaceTerrain(const Level& level) {
  floor = Square(level.size) & ~CellsOf(level, level.walls);
  ice = CellsOf(level, level.ice);
}

void PackedBoard::PlaceGoals(const Level& level, std::span<const Chip> chips) {
  for (const Point& goal : level.goals) {
    const CellSet cell = Inside(level, goal) ? CellBit(CellAt(goal.r, goal.c)) : UnreachableCell;
    goals |= cell;
    for (int chip = 0; chip < chipCount; ++chip) {
      // Of two goals on one cell, the later one counts.
      goalsOfChip[chip] = chips[chip].mark == goal.mark ? goalsOfChip[chip] | cell : goalsOfChip[chip] & ~cell;
    }
  }
}

void PackedBoard::PairTwins(std::span<const Chip> chips) {
  for (int first = 0; first < chipCount; ++first) {
    for (int second = first + 1; second < chipCount; ++second) {
      if (pulls[first] == pulls[second] && chips[first].mark == chips[second].mark) {
        twins[twinCount++] = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
      }
    }
  }
}

PackedPosition PackedBoard::Tap(PackedPosition position, int chip) const {
  Reactions ignored;
  return Tap(position, chip, ignored);
}

PackedPosition PackedBoard::Tap(PackedPosition position, int chip, Reactions& reactions) const {
  // Every reaction sees the board as it was before the tap.
  const CellSet free = floor & ~Occupied(position);
  const auto& rays = Rays[position.CellOf(chip)];

  PackedPosition next = position;
  reactions.count = 0;
#pragma unroll
  for (std::size_t way = 0; way < Directions.size(); ++way) {
    const Cell from = Nearest(rays[way] & ~free, Directions[way]);
    if ((CellBit(from) & floor) == 0) {
      continue;  // A wall or the edge comes before any chip.
    }
    const int target = position.ChipOn(from);
    const int heading = pulls[chip] ? -Directions[way] : Directions[way];
    const CellSet entered = Neighbour(CellBit(from), heading) & free;
    if (position.IsLocked(target)) {
      next.Place(target, from);
    } else if (entered != 0) {
      next.Place(target, std::countr_zero(Slide(entered, heading, free, ice)));
    } else {
      continue;
    }
    reactions.chips[reactions.count++] = target;
  }
  return next;
}

bool PackedBoard::IsWon(PackedPosition position) const {
  CellSet uncovered = goals;
  for (int chip = 0; chip < chipCount; ++chip) {
    const CellSet cell = CellBit(position.CellOf(chip));
    if (position.IsLocked(chip) || (cell & goalsOfChip[chip] & uncovered) == 0) {
      return false;
    }
    uncovered &= ~cell;
  }
  return uncovered == 0;
}

PositionKey PackedBoard::Key(PackedPosition position) const {
  // Ordering every pair of twins in turn sorts each family of equal chips among its own places.
  PositionKey key = position.bytes;
  for (const auto [first, second] : std::span(twins).first(twinCount)) {
    const int firstShift = first * PackedPosition::ByteBits;
    const int secondShift = second * PackedPosition::ByteBits;
    const auto a = static_cast<std::uint8_t>(key >> firstShift);
    const auto b = static_cast<std::uint8_t>(key >> secondShift);
    const PositionKey swap = a ^ std::min(a, b);
    key ^= (swap << firstShift) | (swap << secondShift);
  }
  return key;
}

CellSet PackedBoard::Occupied(PackedPosition position) const {
  CellSet cells = 0;
  for (int chip = 0; chip < chipCount; ++chip) {
    cells |= CellBit(position.CellOf(chip));
  }
  return cells;
}

}  // namespace Vusk::Core
