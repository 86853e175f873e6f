// Starts the self-check scenarios that the launch arguments select.
#pragma once

namespace Vusk {
class Host;
}

namespace Vusk::QA {

/// Call it before the application is added, so that its clients know the scenario's server from their first request.
/// False when a scenario's guard has refused the arguments: the program is quitting, and the game must not start.
[[nodiscard]] bool EnableSelfChecks(Host& host);

}  // namespace Vusk::QA
