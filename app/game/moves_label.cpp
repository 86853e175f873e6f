#include "app/game/moves_label.hpp"

#include "ui/text/counted.hpp"

namespace Vusk::UI {

std::string MovesLabel(int moves) {
  return Counted(moves, {"ход", "хода", "ходов"});
}

}  // namespace Vusk::UI
