#include "app/vusk_app.hpp"
#include "platform/desktop/run_desktop.hpp"

#if VUSK_DEVELOPMENT
#include "self-checks/self_checks.hpp"
#endif

int main(int argc, char** argv) {
  return Vusk::RunDesktop(argc, argv, [](Vusk::Host& host) {
#if VUSK_DEVELOPMENT
    if (!Vusk::QA::EnableSelfChecks(host)) {
      return;
    }
#endif
    host.Add<Vusk::UI::VuskApp>();
  });
}
