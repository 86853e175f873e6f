/*
 * Expands the nodes of a search tree in index order until a won board turns up, no unexpanded node
 * is left or the tree holds maxVisited nodes.
 */
#include "core/puzzle/packed_board.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/search_tree.hpp"

namespace Vusk::Core {

SolveResult PuzzleEngine::Solve(const Level& level, const BoardState& state, int maxVisited) {
  const auto board = PackedBoard::From(level, state.chips);
  if (!board) {
    return {.visited = 1, .complete = maxVisited > 1};
  }
  if (board->IsWon(board->Start())) {
    return {.solution = std::vector<int>{}, .visited = 1, .complete = true};
  }

  SearchTree tree;
  tree.Reserve(maxVisited);
  tree.Reset(board->Start(), board->Key(board->Start()));
  for (int node = 0; node < tree.Size() && tree.Size() < maxVisited; ++node) {
    if (const auto won = tree.Expand(*board, node)) {
      return {.solution = tree.PathTo(*won, state.chips), .visited = tree.Size(), .complete = true};
    }
  }
  // Ending below the limit means every node was expanded without a win: with a limit of 100, 60
  // nodes are complete, 100 or more are not.
  return {.visited = tree.Size(), .complete = tree.Size() < maxVisited};
}

}  // namespace Vusk::Core
