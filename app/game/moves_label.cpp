#include "app/game/moves_label.hpp"

#include <fmt/format.h>

namespace Vusk::UI {

std::string MovesLabel(int moves) {
  const int lastDigit = moves % 10;
  const bool teen = moves % 100 / 10 == 1;
  if (!teen && lastDigit == 1) {
    return fmt::format("{} ход", moves);
  }
  if (!teen && lastDigit >= 2 && lastDigit <= 4) {
    return fmt::format("{} хода", moves);
  }
  return fmt::format("{} ходов", moves);
}

}  // namespace Vusk::UI
