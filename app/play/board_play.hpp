// Turns taps and tool buttons into changes of the board: itself in solo play, through its feature in any other mode.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

inline constexpr const char* IdleTapMessage = "Этот толчок ничего не меняет.";

class BoardPlay : public Controller {
 public:
  using Controller::Controller;

  void TapChip(int chipId);
  void Undo();
  /// What the self-checks call to take a move back: the same as the "Отмена" button.
  void UndoMove() { Undo(); }
  void ResetPuzzle();

  /// Asks the room for an "undo", a "reset" or a "move" if the player may act, and keeps the board busy until it
  /// answers.
  void SendRoomAction(const std::string& type, int chipId = NoChip);

 private:
  void AcknowledgeTap();
  void TapSoloChip(int chipId);
  void SettleSoloMove();
  void UndoSoloMove();
};

}  // namespace Vusk::UI
