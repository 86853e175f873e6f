// The settings sheet and the help behind it.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class SettingsSheet : public Controller {
 public:
  static constexpr const char* Kind = "settings";

  using Controller::Controller;

  void OpenSettings();
  void OpenHelp();

 private:
  void BuildSwitches(const Ref<Node>& content);
  void BuildSkins(const Ref<Node>& content);
  void BuildSkinCell(const Ref<Node>& row, const std::string& skin, bool unlocked);
  /// Builds the open sheet anew, scrolled to where the player was.
  void ShowChange();
  void ChooseSkin(const std::string& skin);
  void ExplainLockedSkin(const std::string& skin);
};

}  // namespace Vusk::UI
