/*
 * Applies taps and the win test to unpacked states by packing them into a PackedBoard. Step and
 * IsWon pack afresh on each call, taking the terrain and goals from the level but the chips from
 * the state. A chip's index in the state's list ties the packed result back to its id.
 */
#include "core/puzzle/puzzle_engine.hpp"

#include <algorithm>
#include <span>

#include "core/puzzle/packed_board.hpp"

namespace Vusk::Core {

BoardState PuzzleEngine::Initial(const Level& level) {
  BoardState state{level.chips};
  ReadEmptyKindsAsPush(state.chips);
  return state;
}

StepResult PuzzleEngine::Step(const Level& level, const BoardState& state, int chipId) {
  StepResult result{.state = state};
  const auto tapped = std::ranges::find(state.chips, chipId, &Chip::id);
  const auto board = PackedBoard::From(level, state.chips);
  // This must come before the index is computed from `tapped`. The result returned here is the
  // copied state with no events.
  if (tapped == state.chips.end() || !board) {
    return result;
  }

  Reactions reactions;
  const PackedPosition before = board->Start();
  const PackedPosition after = board->Tap(before, static_cast<int>(tapped - state.chips.begin()), reactions);
  for (const int chip : std::span(reactions.chips).first(reactions.count)) {
    const Point to = PointOf(after.CellOf(chip));
    // Only a free chip moves, and a chained one only loses its chain; the others stay exactly as they were.
    Chip& reacted = result.state.chips[chip];
    // An unlocked chip stays on its cell, so this writes back the same coordinates and its event
    // has equal `from` and `to`.
    reacted.r = to.r;
    reacted.c = to.c;
    reacted.locked = 0;
    result.events.push_back({
        .id = state.chips[chip].id,
        .type = before.IsLocked(chip) ? StepEventType::Unlock : StepEventType::Move,
        .from = PointOf(before.CellOf(chip)),
        .to = to,
    });
  }
  result.changed = !result.events.empty();
  return result;
}

bool PuzzleEngine::IsWon(const Level& level, const BoardState& state) {
  const auto board = PackedBoard::From(level, state.chips);
  return board && board->IsWon(board->Start());
}

}  // namespace Vusk::Core
