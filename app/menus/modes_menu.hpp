// The sheets that lead to the online and server-run modes.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class ModesMenu : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* RoomLobbyKind = "room-lobby";

  void OpenModes();
  void OpenRaceChoices();
  /// The frame around the room panel.
  void OpenRoomLobby();
  /// Appends a card with a drawn icon to the open sheet.
  void ModeCard(VuskShape shape, const std::string& title, const std::string& subtitle, Action action);

 private:
  enum class Emphasis { Plain, Featured };

  void BuildHeldRoomButtons(const Ref<Node>& content);
  void BuildArenaHeading(const Ref<Node>& content);
  Ref<Button> CompactModeButton(const std::string& title, const std::string& subtitle, Action action,
                                Emphasis emphasis);
  /// A card with a picture for its icon.
  void CompactFeaturedModeCard(const std::string& asset, const std::string& title, const std::string& subtitle,
                               Action action, Emphasis emphasis);
};

}  // namespace Vusk::UI
