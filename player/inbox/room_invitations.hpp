// Accepting a friend's invitation into a room.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class RoomInvitations : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "notification-invite";

  /// Joins the room, first asking whether to leave the one that is held. Does nothing for an invalid code.
  void Accept(const std::string& code);

 private:
  void JoinNotificationRoom(const std::string& code);
};

}  // namespace Vusk::UI
