#include "player/saves/save_switcher.hpp"

namespace Vusk::UI {

void SaveSwitcher::InitializeAccountClient() {
  // TODO
}

void SaveSwitcher::SwitchGuestPractice() {
  // TODO
}

void SaveSwitcher::SwitchCloudPractice() {
  // TODO
}

int SaveSwitcher::ExpeditionRequirement(const Core::ExpeditionGroup& /*group*/) const {
  return {};  // TODO
}

bool SaveSwitcher::ExpeditionAvailable(const Core::ExpeditionGroup& /*group*/) const {
  return {};  // TODO
}

}  // namespace Vusk::UI
