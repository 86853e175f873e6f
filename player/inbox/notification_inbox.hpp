// The notifications inbox and the unread badge of the home screen's bell.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class NotificationInbox : public Controller {
 public:
  using Controller::Controller;

  void InitializeNotifications();
  void DestroyNotifications();
  void UpdateNotifications();
  void OpenNotifications();
  void RefreshNotificationBadge();
  /// Joins the room of an invitation, first asking whether to leave a game that is under way.
  void OpenRoomInvitation(const std::string& code);

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
