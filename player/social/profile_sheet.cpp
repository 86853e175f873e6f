#include "player/social/profile_sheet.hpp"

namespace Vusk::UI {

void ProfileSheet::OpenPlayerProfile() {
  // TODO
}

void ProfileSheet::OnPlayerProfileChanged() {
  // TODO
}

}  // namespace Vusk::UI
