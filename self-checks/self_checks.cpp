#include "self-checks/self_checks.hpp"

#include "platform/host/host.hpp"

namespace Vusk::QA {

bool EnableSelfChecks(Host& host) {
  return !host.ExitCode();
}

}  // namespace Vusk::QA
