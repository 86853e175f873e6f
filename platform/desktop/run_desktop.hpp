// The entry point of the game on the Linux desktop.
#pragma once

#include "platform/host/host.hpp"

namespace Vusk {

/// Opens the phone-shaped window, lets `setup` add the components, and runs frames until the game quits or is closed.
/// Gives the process's exit code. When a game already runs on the same data folder, hands it the link argument instead.
int RunDesktop(int argc, char** argv, const HostSetup& setup);

}  // namespace Vusk
