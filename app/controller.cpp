/*
 * Passes the application's shared services to a feature by reference, and sends the feature's
 * routines and messages back through that one owner.
 */
#include "app/controller.hpp"

#include "app/vusk_app.hpp"

namespace Vusk::UI {

Controller::Controller(VuskApp& owner)
    : app(owner), host(owner.host), ui(owner.ui), sheets(owner.sheets), palette(owner.palette) {}

RoutineHandle Controller::Start(Routine routine) const {
  return app.Start(std::move(routine));
}

void Controller::Toast(const std::string& message) const {
  app.toaster.Toast(message);
}

}  // namespace Vusk::UI
