/*
 * Replays a journal of actions through the puzzle engine from the level's first position, so that
 * the move count and the final state are computed here and not taken from the player. The solution
 * check and the hint both start from the state that this replay reaches, and a journal that does
 * not fit ends in a thrown Refusal.
 */
#include "server/solo/journal.hpp"

#include <utility>

#include "base/lists.hpp"
#include "core/progress/guest_replay.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server {
namespace {

namespace ActionType = Core::ActionType;
using Core::PuzzleEngine;

/// The search runs on the event loop, so this bounds how long one hint may keep other players waiting.
constexpr int MaxHintPositions = 50000;

Refusal ForgedJournal() {
  return {Status::Unprocessable, "journal_invalid", "Журнал ходов не подходит к этому полю."};
}

}  // namespace

Replayed Replay(const Core::Level& level, const Journal& journal) {
  if (Count(journal) > Core::MaxJournalActions) {
    throw ForgedJournal();
  }
  Replayed replayed;
  // A stack whose first entry, the initial position, is never removed, so back() is always valid.
  std::vector<Core::BoardState> positions{PuzzleEngine::Initial(level)};
  for (const Networking::ReplayAction& action : journal) {
    if (action.type == ActionType::Move) {
      Core::StepResult step = PuzzleEngine::Step(level, positions.back(), action.chipId);
      if (!step.changed) {
        throw ForgedJournal();
      }
      positions.push_back(std::move(step.state));
    } else if (action.type == ActionType::Undo && positions.size() > 1) {
      positions.pop_back();
      replayed.corrected = true;
    } else if (action.type == ActionType::Reset) {
      positions.resize(1);
      replayed.corrected = true;
    } else if (action.type == ActionType::Hint) {
      replayed.hinted = true;
    } else {
      // An undo with no move left to take back also ends here.
      throw ForgedJournal();
    }
  }
  // Moves taken back do not count: move, move, undo, move leaves three positions and so two moves.
  replayed.moves = Count(positions) - 1;
  replayed.state = std::move(positions.back());
  return replayed;
}

Replayed ReplaySolution(const Core::Level& level, const Journal& journal) {
  Replayed replayed = Replay(level, journal);
  if (!PuzzleEngine::IsWon(level, replayed.state)) {
    throw Refusal(Status::Unprocessable, "not_solved", "Эти ходы не решают поле.");
  }
  return replayed;
}

int HintAfter(const Core::Level& level, const Journal& journal) {
  const auto solution = PuzzleEngine::Solve(level, Replay(level, journal).state, MaxHintPositions).solution;
  // The search is bounded, so this need not mean that the position has no solution.
  if (!solution) {
    throw Refusal(Status::Conflict, "hint_unavailable",
                  "Отсюда решение не найдено. Отмени ход или начни заново: подсказка не потрачена.");
  }
  // An empty solution has no first chip to return.
  if (solution->empty()) {
    throw Refusal(Status::Conflict, "already_solved", "Поле уже решено.");
  }
  return solution->front();
}

}  // namespace Vusk::Server
