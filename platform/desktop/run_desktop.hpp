// The entry point of the game on the Linux desktop.
#pragma once

#include "platform/host/host.hpp"

namespace Vusk {

/// What a game brings to the desktop.
struct DesktopGame {
  /// Called with the packaged resources before the window opens. Opening the window and its OpenGL context takes much
  /// of the start, and work that needs neither can be started here on a thread of its own, to be collected in `setup`.
  std::function<void(Resources&)> prepare;
  /// Adds the components to the new host.
  HostSetup setup;
};

/// Opens the phone-shaped window, lets the game add its components, and runs frames until the game quits or is closed.
/// Gives the process's exit code. When a game already runs on the same data folder, hands it the link argument instead.
int RunDesktop(int argc, char** argv, const DesktopGame& game);
inline int RunDesktop(int argc, char** argv, const HostSetup& setup) {
  return RunDesktop(argc, argv, DesktopGame{.setup = setup});
}

}  // namespace Vusk
