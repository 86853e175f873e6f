// The settings sheet and the help behind it.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class SettingsSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenSettings();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
