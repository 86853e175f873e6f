// Carries what the room client learns onto the screen, and words the room's state.
#pragma once

#include <cstdint>
#include <string>

#include "app/controller.hpp"

namespace Vusk::Networking {
struct RoomSnapshot;
}

namespace Vusk::UI {

class RoomBridge : public Controller {
 public:
  using Controller::Controller;

  void OnRoomSnapshot(const Networking::RoomSnapshot& snapshot);
  void OnRoomClosed(const std::string& message);
  void OnNetworkError(const std::string& message);
  void OnNetworkBusy(bool busy);
  /// Leaves the room, if any, for the home screen.
  void LeaveRoom();

  /// The status line of the room's board.
  [[nodiscard]] std::string RoomMessage() const;
  /// The room's seats, one a line.
  [[nodiscard]] std::string RoomPlayerSummary() const;
  /// Whole seconds until a server time; never less than 1.
  [[nodiscard]] int SecondsUntil(std::int64_t serverTime) const;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
