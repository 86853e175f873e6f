// The content of the room lobby: creating and joining a room, or the room that is held.
#pragma once

#include <string>

#include "account/wire/room_snapshot.hpp"
#include "app/controller.hpp"

namespace Vusk::UI {

class RoomPanel : public Controller {
 public:
  using Controller::Controller;

  void BuildRoomPanel(const Ref<Node>& parent);
  void CopyRoomInvite();
  /// Shows "Пригласить по логину" only while the room can take an invited player; again after every snapshot.
  void RefreshInviteButton();
  /// Writes the seats into the summary of the open lobby, each on one line, and a message below them when given.
  void ShowRoomPlayers(const std::string& message = "");
  /// Asks before an invitation takes the player out of that room. `join` runs only for the account that was asked.
  void ConfirmRoomSwitch(const Networking::RoomSnapshot& held, Action join, Action stay);

  /// The seat summary of the open lobby, which the game screen keeps current.
  Ref<TextLabel> roomInfoText;
  Ref<Button> inviteButton;
  /// The type of the duel that the lobby would create.
  std::string selectedDuelType = Networking::DuelType::Classic;

 private:
  friend class QA::Inspector;

  [[nodiscard]] const Networking::RoomSnapshot* ShownRoom() const;
  [[nodiscard]] const char* Heading() const;
  void BuildHeldRoom(const Ref<Node>& panel, const Networking::RoomSnapshot& room);
  void BuildDuelTypes(const Ref<Node>& panel);
  void BuildEntryForm(const Ref<Node>& panel);
  void CreateRoom(const std::string& typedName);
  void JoinRoom(const std::string& typedCode, const std::string& typedName);
  /// Saves the name, which it gives back, and shows the wait for the server.
  std::string BeginEntry(const std::string& typedName);
};

}  // namespace Vusk::UI
