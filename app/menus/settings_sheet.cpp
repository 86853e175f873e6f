#include "app/menus/settings_sheet.hpp"

namespace Vusk::UI {

void SettingsSheet::OpenSettings() {
  // TODO
}

}  // namespace Vusk::UI
