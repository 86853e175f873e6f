#include "cups/cup/cup_tie_board.hpp"

namespace Vusk::UI {

bool CupTieBoard::CupTiePlayable() const {
  return {};  // TODO
}

void CupTieBoard::SendCupTie(const std::string& /*type*/, int /*chipId*/) {
  // TODO
}

}  // namespace Vusk::UI
