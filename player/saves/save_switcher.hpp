// Chooses the save in use (guest, cloud or local practice) and merges verified progress into it.
#pragma once

#include "app/controller.hpp"

namespace Vusk::Core {
struct ExpeditionGroup;
}

namespace Vusk::UI {

class SaveSwitcher : public Controller {
 public:
  using Controller::Controller;

  /// Subscribes to the account client and initialises it.
  void InitializeAccountClient();
  void SwitchGuestPractice();
  void SwitchCloudPractice();
  /// The number of verified campaign levels that opens the group.
  [[nodiscard]] int ExpeditionRequirement(const Core::ExpeditionGroup& group) const;
  [[nodiscard]] bool ExpeditionAvailable(const Core::ExpeditionGroup& group) const;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
