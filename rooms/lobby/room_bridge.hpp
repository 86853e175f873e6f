// Carries what the room client learns onto the screen, and words the room's state.
#pragma once

#include <cstdint>
#include <string>

#include "app/controller.hpp"
#include "rooms/lobby/room_results.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {

class RoomBridge : public Controller {
 public:
  using Controller::Controller;

  /// Takes a copy, since showing a snapshot may change the one that the caller holds. Leaves the clock alone: the
  /// snapshot may be a prediction, or one that is shown again.
  void OnRoomSnapshot(Networking::RoomSnapshot snapshot);
  /// Sets the game's clock by a reply that has just arrived.
  void OnServerTime(std::int64_t serverNow);
  /// The game has one look, whichever theme the server suggests.
  void OnServerTheme(const std::string& /*theme*/) {}
  void OnRoomClosed(const std::string& message);
  void OnNetworkError(const std::string& message);
  void OnNetworkBusy(bool busy);

  /// Shows the held room, whatever screen the player has gone to since.
  void ReturnToRoom(Networking::RoomSnapshot snapshot);
  /// Leaves the room, if any, for the home screen.
  void LeaveRoom();
  /// Shows the result of a race that the player has left after its start, as the server ended it then.
  void OnRaceLeft(const Networking::RoomSnapshot& snapshot);

  /// The status line of the room's board.
  [[nodiscard]] std::string RoomMessage() const;
  /// The room's seats, one a line.
  [[nodiscard]] std::vector<NameLine> RoomPlayerLines() const;
  /// Whole seconds until a server time; never less than 1.
  [[nodiscard]] int SecondsUntil(std::int64_t serverTime) const;

 private:
  friend class QA::Inspector;

  [[nodiscard]] bool ShowsRoom(const Networking::RoomSnapshot& snapshot) const;
  [[nodiscard]] bool ShowsFieldOf(const Networking::RoomSnapshot& snapshot) const;
  void AdoptRoom(const Networking::RoomSnapshot& snapshot);
  void AdoptBoard(const Networking::RoomSnapshot& snapshot);
  void RebuildBoard();
  void ShowLobby(const Networking::RoomSnapshot& snapshot);
  void ShowPredicted(const Networking::RoomSnapshot& snapshot);
  void ShowAuthoritative(const Networking::RoomSnapshot& snapshot);
  /// The lobby and the invitation by login, once the room's play begins.
  void CloseRoomSheets();

  RoomResults results{app};
};

}  // namespace Vusk::UI
