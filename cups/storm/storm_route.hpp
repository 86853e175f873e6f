// The storm run, its commands and the route screen between its boards.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class StormRoute : public Controller {
 public:
  using Controller::Controller;

  void OpenStormRoute();
  void OpenStormRules();
  void BuildStormScreen();
  /// Whether there is a run and one of its boards is being played.
  [[nodiscard]] bool StormPlaying() const;
  /// Whether the rules with pressure apply: they do unless a run of the first version is held.
  [[nodiscard]] bool StormV2() const;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
