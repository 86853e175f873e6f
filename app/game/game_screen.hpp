// The one screen on which every board is played, with its texts and tools.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class GameScreen : public Controller {
 public:
  using Controller::Controller;

  /// Fills the shell's column.
  void BuildGameScreen();
  /// Refreshes the texts, the tools and the board from the shared state. Safe to call on any screen.
  void RenderCounters();
  /// The frame step of the texts that count a room's seconds down.
  void RefreshRoomCountdowns();

  /// Adds the coin balance of a board screen, on which flying coins land.
  void BuildGameCoinTarget(const Ref<Node>& parent);

  // Races and the storm write their own texts into these. A view that the screen on show lacks is empty.
  Ref<TextLabel> kickerText;
  Ref<TextLabel> titleText;
  Ref<TextLabel> subtitleText;
  Ref<TextLabel> countText;
  Ref<TextLabel> moveText;
  Ref<TextLabel> parText;
  Ref<TextLabel> messageText;
  Ref<TextLabel> hintText;
  Ref<Button> undoButton;
  Ref<Button> resetButton;
  Ref<Button> hintButton;
  Ref<Button> continueButton;
  Ref<TextLabel> gameCoinText;
  Ref<Node> gameCoinArt;

 private:
  /// A tool's picture and the name of its node.
  struct ToolIcon {
    const char* resource;
    const char* name;
  };

  void BuildHeader();
  void BuildModeButton(const Ref<Node>& header);
  void BuildStage();
  void BuildStats();
  Ref<TextLabel> Stat(const Ref<Node>& parent, const std::string& title);
  void BuildBoardSpace();
  [[nodiscard]] float FittingBoardSide() const;
  void BuildRaceActions(const Ref<Node>& row);
  void BuildTools(const Ref<Node>& row);
  Ref<Button> ToolButton(const Ref<Node>& parent, ToolIcon icon, const std::string& title, Action action);

  void RenderSoloTexts();
  void RenderRoomTexts();
  void RenderTools();
  [[nodiscard]] std::string SoloKicker() const;
  [[nodiscard]] const char* SoloMessage() const;
};

}  // namespace Vusk::UI
