// Changes what is being played: loads a level, goes home, switches the mode, and moves on after a win.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "app/play_mode.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::UI {

class Navigator : public Controller {
 public:
  using Controller::Controller;

  /// Starts a fresh board and rebuilds the screen, leaving `mode` and `gameVisible` as they are.
  void LoadLevel(Core::Level target, std::string date = "", std::string week = "");
  /// LoadLevel, shown on the game screen in solo mode.
  void PlaySolo(Core::Level target, std::string date = "", std::string week = "");

  void ShowHome();
  void SetMode(PlayMode next);
  /// The home screen's play button: back to the room that is held, else on with the campaign.
  void PlayCurrentLevel();
  void LoadCampaign(int id);
  void LoadExpedition(int id);
  void ContinueAfterWin();

  /// Advances `run`, which ends the delayed work of the board on screen, and clears `animating` and `solving`.
  void LeaveBoard();

  /// The level at the campaign frontier; on the cloud path, the one that the server takes next.
  [[nodiscard]] const Core::Level& HomeLevel() const;
  /// The level that a save opens on: its last solo level while that can be opened, else the frontier.
  [[nodiscard]] const Core::Level& ResumeLevel() const;

 private:
  void ShowRoomBoard();
  /// The first campaign level that is neither verified nor waiting in the queue to be: levels past it are refused.
  [[nodiscard]] int CloudFrontier() const;
  /// Null after the last level of an expedition.
  [[nodiscard]] const Core::Level* NextSoloLevel() const;
};

}  // namespace Vusk::UI
