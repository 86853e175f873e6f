// The puzzle that decides a drawn cup match.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class CupTieBoard : public Controller {
 public:
  using Controller::Controller;

  void BuildCupTie(const Ref<Node>& parent);
  /// Redraws the built board from the snapshot.
  void RefreshCupTie();
  /// The frame step of the reset button.
  void Update() const;

  [[nodiscard]] bool CupTiePlayable() const;
  /// Sends a "puzzleMove" or a "puzzleReset".
  void SendCupTie(const std::string& type, int chipId);

 private:
  void PresentPosition();
  [[nodiscard]] bool CanReset() const;

  Ref<Button> resetButton;
};

}  // namespace Vusk::UI
