// Keeps the two server-run modes, the cup and the storm, in step with the server.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class FeaturedSync : public Controller {
 public:
  using Controller::Controller;

  void UpdateFeaturedModes();
  void SuspendFeaturedPresentation(bool paused);
  /// Whether a cup or storm command is still unconfirmed.
  [[nodiscard]] bool FeaturedPending() const;
  /// The entry guard of both modes; tells the player why when it refuses.
  bool CanEnterFeaturedMode();
  void PlayFeaturedSound(const std::string& name);

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
