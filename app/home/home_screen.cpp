#include "app/home/home_screen.hpp"

namespace Vusk::UI {

void HomeScreen::BuildHomeScreen() {
  // TODO
}

void HomeScreen::DrawHomeHero() {
  // TODO
}

void HomeScreen::RefreshHomePresentation() {
  // TODO
}

void HomeScreen::UpdateHome() {
  // TODO
}

}  // namespace Vusk::UI
