/*
 * Passes the host to the four self-check scenarios in a fixed order and then lets the game start
 * only if no exit code is set.
 */
#include "self-checks/self_checks.hpp"

#include "platform/host/host.hpp"
#include "self-checks/cloud/cloud_smoke.hpp"
#include "self-checks/deletion/account_deletion_smoke.hpp"
#include "self-checks/interface/interface_smoke.hpp"
#include "self-checks/race/native_race_smoke.hpp"

namespace Vusk::QA {

bool EnableSelfChecks(Host& host) {
  AccountDeletionSmoke::Enable(host);
  CloudSmoke::Enable(host);
  NativeRaceSmoke::Enable(host);
  InterfaceSmoke::Enable(host);
  return !host.ExitCode();
}

}  // namespace Vusk::QA
