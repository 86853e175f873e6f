#include "cups/cup/cup_screen.hpp"

namespace Vusk::UI {

void CupScreen::OpenLighthouseCup() {
  // TODO
}

void CupScreen::BuildCupScreen() {
  // TODO
}

void CupScreen::RenderCupView() {
  // TODO
}

}  // namespace Vusk::UI
