// Moves on a cup or storm board, shown at once and sent to the server one by one.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class FeaturedMoveQueue : public Controller {
 public:
  using Controller::Controller;

  void EnqueueFeaturedPuzzle(int chipId);
  [[nodiscard]] bool CanQueueFeaturedPuzzle(const std::string& context) const;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
