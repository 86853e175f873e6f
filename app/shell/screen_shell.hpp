// The root of the visible screen, which is thrown away and built anew whenever the screen or its layout changes.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class ScreenShell : public Controller {
 public:
  using Controller::Controller;

  /// Builds the screen that the shared state calls for into a new `app.shell`, beneath the open sheet and the toast.
  void BuildShell();

 private:
  void ReplaceRoot();
  void BuildScreen();
  void RaiseSheetAndToast();
};

}  // namespace Vusk::UI
