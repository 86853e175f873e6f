#include "player/account/account_sheet.hpp"

namespace Vusk::UI {

void AccountSheet::OpenAccount() {
  // TODO
}

void AccountSheet::OnAccountStateChanged() {
  // TODO
}

}  // namespace Vusk::UI
