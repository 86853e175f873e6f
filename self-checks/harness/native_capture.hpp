// Pictures of the interface for the self-checks.
#pragma once

#include <string>

namespace Vusk {
class Host;
}

namespace Vusk::QA::NativeCapture {

/// Draws the interface off screen, now, into a PNG file whose folder is created. Throws outside the self-check mode.
void Capture(Host& host, const std::string& path);

}  // namespace Vusk::QA::NativeCapture
