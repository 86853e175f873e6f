// Announces new tournament medals once the home screen is quiet.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class MedalAnnouncer : public Controller {
 public:
  using Controller::Controller;

  void UpdateTournamentMedalAnnouncements();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
