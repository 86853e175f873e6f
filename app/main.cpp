#include "app/vusk_app.hpp"
#include "platform/desktop/run_desktop.hpp"

int main(int argc, char** argv) {
  return Vusk::RunDesktop(argc, argv, [](Vusk::Host& host) { host.Add<Vusk::UI::VuskApp>(); });
}
