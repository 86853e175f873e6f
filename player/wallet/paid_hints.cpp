#include "player/wallet/paid_hints.hpp"

namespace Vusk::UI {

bool PaidHints::SpendCurrentHint() {
  return {};  // TODO
}

void PaidHints::RequestAccountHint() {
  // TODO
}

}  // namespace Vusk::UI
