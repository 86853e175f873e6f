// The tap rule and the win condition on positions packed into eight bytes, with no allocation. PuzzleEngine and every
// search are built on it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "core/puzzle/level.hpp"

namespace Vusk::Core {

/// A cell is row × 8 + column. The eighth row and column are never on a board.
using Cell = int;
/// One bit for each cell.
using CellSet = std::uint64_t;
/// Equal for two positions of one board exactly when their PuzzleEngine::StateKey is.
using PositionKey = std::uint64_t;

inline constexpr int CellStride = 8;

constexpr Cell CellAt(int row, int column) {
  return row * CellStride + column;
}
constexpr Point PointOf(Cell cell) {
  return {cell / CellStride, cell % CellStride};
}
constexpr CellSet CellBit(Cell cell) {
  return CellSet{1} << cell;
}

/// What changes from tap to tap: each chip's cell and lock. Chips are named by their index in the chip list.
class PackedPosition {
 public:
  [[nodiscard]] Cell CellOf(int chip) const { return Byte(chip) & ~LockBit; }
  [[nodiscard]] bool IsLocked(int chip) const { return (Byte(chip) & LockBit) != 0; }

  void Place(int chip, Cell cell, bool locked = false) {
    bytes ^= static_cast<std::uint64_t>(Byte(chip) ^ (locked ? cell | LockBit : cell)) << (chip * ByteBits);
  }

  bool operator==(const PackedPosition&) const = default;

 private:
  friend class PackedBoard;

  static constexpr int ByteBits = 8;
  static constexpr int LockBit = 0x40;

  [[nodiscard]] int Byte(int chip) const { return static_cast<std::uint8_t>(bytes >> (chip * ByteBits)); }

  /// The first chip on a cell that is known to hold one.
  [[nodiscard]] int ChipOn(Cell cell) const {
    // All eight chips at once: only a byte that equals the cell becomes zero, and then borrows into its top bit.
    constexpr std::uint64_t EachByte = 0x0101010101010101;
    const std::uint64_t differences = (bytes & ~(EachByte * LockBit)) ^ (EachByte * cell);
    return std::countr_zero((differences - EachByte) & (EachByte << (ByteBits - 1))) / ByteBits;
  }

  std::uint64_t bytes = 0;
};

/// The indexes of the chips that one tap moved or unlocked, in the order up, down, left, right.
struct Reactions {
  std::array<int, 4> chips{};
  int count = 0;
};

/// What no tap changes: the terrain, the goals, and each chip's kind and mark.
class PackedBoard {
 public:
  /// Nothing when the board is too large, there are too many chips, or a chip is outside the board.
  [[nodiscard]] static std::optional<PackedBoard> From(const Level& level, std::span<const Chip> chips);
  [[nodiscard]] static std::optional<PackedBoard> From(const Level& level) { return From(level, level.chips); }

  [[nodiscard]] int ChipCount() const { return chipCount; }
  /// Where the chips given to From stand.
  [[nodiscard]] PackedPosition Start() const { return start; }

  /// The position after a tap on the chip with this index; the same position when nothing reacts.
  [[nodiscard]] PackedPosition Tap(PackedPosition position, int chip) const;
  [[nodiscard]] PackedPosition Tap(PackedPosition position, int chip, Reactions& reactions) const;

  [[nodiscard]] bool IsWon(PackedPosition position) const;
  [[nodiscard]] PositionKey Key(PackedPosition position) const;
  [[nodiscard]] CellSet Occupied(PackedPosition position) const;

 private:
  /// Two chips of one kind and mark, which a position's key must not tell apart.
  struct Twins {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
  };

  PackedBoard() = default;

  void PlaceTerrain(const Level& level);
  void PlaceGoals(const Level& level, std::span<const Chip> chips);
  void PairTwins(std::span<const Chip> chips);

  int chipCount = 0;
  PackedPosition start;
  /// The cells of the board that are not walls.
  CellSet floor = 0;
  CellSet ice = 0;
  CellSet goals = 0;
  std::array<CellSet, MaxChips> goalsOfChip{};
  std::array<bool, MaxChips> pulls{};
  std::array<Twins, MaxChips*(MaxChips - 1) / 2> twins{};
  int twinCount = 0;
};

}  // namespace Vusk::Core
