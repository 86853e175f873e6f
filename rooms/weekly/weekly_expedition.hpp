// The week's expedition: its card, its sheet and its levels played alone.
#pragma once

#include "app/controller.hpp"

namespace Vusk::Networking {
struct WeeklyEvent;
}

namespace Vusk::UI {

class WeeklyExpedition : public Controller {
 public:
  using Controller::Controller;

  void OnWeeklyEvent(const Networking::WeeklyEvent& data);
  void OpenWeekly();
  void BuildWeeklyCard(const Ref<Node>& parent);
  /// Records the weekly level just solved and presents the victory.
  void CompleteWeekly();
  void ContinueWeekly();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
