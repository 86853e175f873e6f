// The home screen: its rows, its hero and the tick that keeps them current.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class HomeScreen : public Controller {
 public:
  using Controller::Controller;

  /// Fills the shell's column.
  void BuildHomeScreen();
  /// Fills the hero; needs the shell to be laid out.
  void DrawHomeHero();
  /// Rewrites the live texts. Does nothing while the game screen is shown.
  void RefreshHomePresentation();
  /// The frame step while the home screen is shown.
  void UpdateHome();

  /// The wallet icons, on which reward flights land.
  Ref<Node> homeCoinArt;
  Ref<Node> homeHintArt;
  /// The bell's unread badge and its number, which the inbox fills.
  Ref<Node> homeNotificationBadge;
  Ref<TextLabel> homeNotificationCount;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
