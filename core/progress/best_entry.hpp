// A player's fewest moves on a level or on a daily challenge.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::Core {

inline constexpr int MaxRecordedMoves = 10000;

constexpr bool ValidMoves(int moves) {
  return moves >= 0 && moves <= MaxRecordedMoves;
}

struct BestEntry {
  int id = 0;
  int moves = 0;

  VUSK_FIELDS(id, moves)
  bool operator==(const BestEntry&) const = default;
};

struct DailyBestEntry {
  std::string date;
  int moves = 0;

  VUSK_FIELDS(date, moves)
  bool operator==(const DailyBestEntry&) const = default;
};

/// Appends the result, or lowers the entry that is already there.
void PutBest(std::vector<BestEntry>& entries, int id, int moves);
void PutBest(std::vector<DailyBestEntry>& entries, std::string_view date, int moves);

}  // namespace Vusk::Core
