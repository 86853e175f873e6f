/*
 * Throws outside the self-check mode before any layout or drawing is done.
 */
#include "self-checks/harness/native_capture.hpp"

#include "platform/host/host.hpp"
#include "platform/scene/scene.hpp"
#include "self-checks/harness/check_failed.hpp"
#include "self-checks/harness/isolation.hpp"

namespace Vusk::QA::NativeCapture {

void Capture(Host& host, const std::string& path) {
  Check(host.Arguments().First(SmokeArgument).has_value(), "Native UI capture requires explicit QA mode.");
  // Without this, the picture could miss changes made since the last layout.
  host.GetScene().UpdateLayout();
  host.Capture(path);
}

}  // namespace Vusk::QA::NativeCapture
