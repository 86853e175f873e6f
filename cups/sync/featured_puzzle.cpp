/*
 * Reduces a cup or storm reply to the one board the player still has in play, as a context, a
 * revision and a state key that compare as a whole. Both PositionIn overloads give up at the first
 * missing link on the way to that board. DropUnplayableLevel stands apart and tests a level
 * against positions.
 */
#include "cups/sync/featured_puzzle.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::UI {

using namespace Networking;

std::string CupPuzzleContext(const CupMatch& match) {
  return match.tieLevel ? fmt::format("cup:{}:{}", match.id, match.tieLevel->id) : "";
}

std::string StormPuzzleContext(const StormRun& run) {
  if (!run.currentLevel) {
    return "";
  }
  // Run r7 at fork 1, puzzle 2, level a gives "storm:r7:1:2:a", so the same level at another
  // puzzle index is another board.
  return fmt::format("storm:{}:{}:{}:{}", run.id, run.forkIndex, run.puzzleIndex, run.currentLevel->id);
}

bool DropUnplayableLevel(std::optional<Core::Level>& level, const std::vector<Core::BoardState*>& positions) {
  // Runs before the checks and even without a level, so the positions stay rewritten whatever the
  // result.
  for (Core::BoardState* position : positions) {
    Core::ReadEmptyKindsAsPush(position->chips);
  }
  if (level) {
    Core::ReadEmptyKindsAsPush(level->chips);
  }
  // Dereferences the level, so it may run only behind the null test that opens the condition
  // below.
  const auto playable = [&](const Core::BoardState* position) {
    return Core::PuzzleEngine::IsPlayable(*level, *position);
  };
  if (!level || (Core::PuzzleEngine::IsValid(*level) && std::ranges::all_of(positions, playable))) {
    return false;
  }
  level.reset();
  return true;
}

std::optional<ServedPosition> PositionIn(const CupEnvelope& reply) {
  if (!reply.cup || !reply.cup->self) {
    return std::nullopt;
  }
  const CupSelf& self = *reply.cup->self;
  const CupMatch* match = FindBy(reply.cup->bracket, &CupMatch::id, self.matchId);
  if (!match || match->status != CupMatchStatus::TieBreak) {
    return std::nullopt;
  }
  const CupTiePlayer* player = FindBy(match->tiePlayers, &CupTiePlayer::id, self.participantId);
  if (!player || !player->board) {
    return std::nullopt;
  }
  return ServedPosition{CupPuzzleContext(*match), player->revision, Core::PuzzleEngine::StateKey(*player->board)};
}

std::optional<ServedPosition> PositionIn(const StormEnvelope& reply) {
  const std::optional<StormRun>& run = reply.run;
  if (!run || run->status != StormStatus::Playing || !run->board) {
    return std::nullopt;
  }
  return ServedPosition{StormPuzzleContext(*run), run->revision, Core::PuzzleEngine::StateKey(*run->board)};
}

}  // namespace Vusk::UI
