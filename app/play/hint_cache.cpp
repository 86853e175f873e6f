/*
 * Maps a scope and a position to the hinted cell, and turns that cell back into a chip id on
 * lookup.
 */
#include "app/play/hint_cache.hpp"

#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::UI {
namespace {

std::string KeyOf(const std::string& scope, const Core::BoardState& state) {
  return scope + ":" + Core::PuzzleEngine::StateKey(state);
}

}  // namespace

void HintCache::Remember(const std::string& scope, const Core::BoardState& state, int chipId) {
  // An id that is not on the board stores nothing; a second hint for the same key replaces the
  // first.
  if (const Core::Chip* chip = FindBy(state.chips, &Core::Chip::id, chipId)) {
    cells[KeyOf(scope, state)] = {.r = chip->r, .c = chip->c};
  }
}

std::optional<int> HintCache::Find(const std::string& scope, const Core::BoardState& state) const {
  const auto cell = cells.find(KeyOf(scope, state));
  if (cell == cells.end()) {
    return std::nullopt;
  }
  // Say the hint was chip 3 at r 1, c 2. If a like chip 5 stands there when the position recurs,
  // the answer is 5.
  const auto* chip = FindIf(state.chips, [&](const Core::Chip& each) { return SameCell(each, cell->second); });
  return chip ? std::optional(chip->id) : std::nullopt;
}

}  // namespace Vusk::UI
