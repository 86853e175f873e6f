/*
 * Starts the desktop program: prepare begins building the catalog, and setup adds the app with it.
 */
#include "app/vusk_app.hpp"
#include "platform/desktop/run_desktop.hpp"

#if VUSK_DEVELOPMENT
#include "self-checks/self_checks.hpp"
#endif

int main(int argc, char** argv) {
  std::future<Vusk::Core::ContentCatalog> catalog;
  const auto prepare = [&](Vusk::Resources& resources) { catalog = Vusk::UI::VuskApp::BuildCatalogAside(resources); };
  const auto setup = [&](Vusk::Host& host) {
#if VUSK_DEVELOPMENT
    if (!Vusk::QA::EnableSelfChecks(host)) {
      return;
    }
#endif
    // get() waits for the result and empties the future, so setup must follow prepare and reach
    // this once.
    host.Add<Vusk::UI::VuskApp>(catalog.get());
  };
  return Vusk::RunDesktop(argc, argv, {.prepare = prepare, .setup = setup});
}
