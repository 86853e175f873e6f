// What the storm adds to the game screen, and the storm's side of its tools.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class StormBoard : public Controller {
 public:
  using Controller::Controller;

  void BuildStormPressureHud(const Ref<Node>& parent);
  /// Forgets the views of the screen that is being replaced.
  void ClearStormPresentationView();
  void RenderStormCounters();

  [[nodiscard]] bool StormPlayable() const;
  void TapStormChip(int chipId);
  /// Each sends its command only while a board is played and no command or move is unconfirmed.
  void UndoStormMove();
  void ResetStormBoard();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
