#include "rooms/lobby/room_panel.hpp"

namespace Vusk::UI {

void RoomPanel::BuildRoomPanel(const Ref<Node>& /*parent*/) {
  // TODO
}

}  // namespace Vusk::UI
