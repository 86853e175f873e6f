// The home screen: its rows, its hero and the tick that keeps them current.
#pragma once

#include <cstdint>
#include <string>

#include "app/home/home_hero.hpp"

namespace Vusk::UI {

class HomeScreen : public Controller {
 public:
  using Controller::Controller;

  /// Fills the shell's column.
  void BuildHomeScreen();
  /// Fills the hero; needs the shell to be laid out.
  void DrawHomeHero() { hero.Draw(); }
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

  enum class Side { Left, Right };

  void BuildHeader();
  void PlaceLogo(const Ref<Node>& parent, float width, float height);
  void BuildHomeNotificationButton(const Ref<Node>& parent);
  void BuildWalletRow();
  /// Returns the label of the amount.
  Ref<TextLabel> HomeWalletButton(const Ref<Node>& parent, const std::string& asset, Action action, Ref<Node>& art);
  void BuildHomeDailyShortcuts();
  Ref<Button> HomeDailyShortcut(const Ref<Node>& slot, const char* name, const char* title, const char* asset,
                                Action action, Side side);
  /// The status line under a shortcut.
  Ref<TextLabel> ShortcutStatus(const Ref<Node>& slot, Side side);
  void BuildHomeQueltEntry();
  void BuildFooter();
  void FooterButton(const Ref<Node>& parent, VuskShape shape, const std::string& title, Action action,
                    bool active = false);

  [[nodiscard]] const char* GiftStatus() const;
  [[nodiscard]] std::string TimeUntilNextDay() const;
  void TickSecond();

  HomeHero hero{app};
  Ref<TextLabel> homeCoinText;
  Ref<TextLabel> homeHintText;
  Ref<TextLabel> homeRewardText;
  Ref<Button> homeDailyButton;
  Ref<TextLabel> homeDailyText;
  /// The game's day when the screen was built.
  std::string homeDate;
  /// The whole second of the last refresh.
  std::int64_t homeTick = -1;
};

}  // namespace Vusk::UI
