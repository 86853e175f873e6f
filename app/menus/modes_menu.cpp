#include "app/menus/modes_menu.hpp"

namespace Vusk::UI {

void ModesMenu::OpenModes() {
  // TODO
}

void ModesMenu::OpenRaceChoices() {
  // TODO
}

void ModesMenu::OpenRoomLobby() {
  // TODO
}

void ModesMenu::ModeCard(VuskShape /*shape*/, const std::string& /*title*/, const std::string& /*subtitle*/,
                         Action /*action*/) {
  // TODO
}

}  // namespace Vusk::UI
