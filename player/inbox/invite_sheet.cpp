#include "player/inbox/invite_sheet.hpp"

namespace Vusk::UI {

void InviteSheet::OpenPlayerInvite() {
  // TODO
}

}  // namespace Vusk::UI
