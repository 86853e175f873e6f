// What the storm adds to the game screen, and the storm's side of its tools.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class StormState;

class StormBoard : public Controller {
 public:
  using Controller::Controller;

  /// Puts the present room, with the queued moves made, on the board.
  void PrepareStormBoard();
  void BuildStormPressureHud(const Ref<Node>& parent);
  void RenderStormCounters();

  [[nodiscard]] bool StormPlayable() const;
  void TapStormChip(int chipId);
  /// Each sends its command only while a board is played and no command or move is unconfirmed.
  void UndoStormMove();
  void ResetStormBoard();

  /// Sounds and shows what has happened since the previous snapshot.
  void AdoptStormPresentation(const StormState& previous);
  /// The next snapshot is adopted in silence.
  void InterruptPresentation() { stormPresentationEntry = true; }

 private:
  [[nodiscard]] const StormState& Run() const;
  [[nodiscard]] bool ToolsUsable() const;
  void RenderHeadings() const;
  void RenderTools() const;
  void RenderStormPressure() const;
  void AnnounceGust();
  Routine StormGustEffect();

  Ref<TextLabel> stormPressureText;
  Ref<VuskGraphic> stormPressureFill;
  double stormGustNoticeUntil = 0;
  bool stormPresentationEntry = true;
};

}  // namespace Vusk::UI
