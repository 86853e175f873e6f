/*
 * Puts a move count into words through the shared counting helper.
 */
#include "app/game/moves_label.hpp"

#include "base/counted.hpp"

namespace Vusk::UI {

std::string MovesLabel(int moves) {
  return Counted(moves, Nouns::Moves);
}

}  // namespace Vusk::UI
