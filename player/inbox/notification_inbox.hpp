// The notifications inbox and the unread badge of the home screen's bell.
#pragma once

#include <string>
#include <vector>

#include "app/controller.hpp"
#include "base/event.hpp"
#include "player/inbox/inbox_sheet.hpp"

namespace Vusk::UI {

/// What is presented belongs to one account, and is dropped when another, or none, is signed in.
class NotificationInbox : public Controller {
 public:
  using Controller::Controller;

  void InitializeNotifications();
  void DestroyNotifications() { subscriptions.clear(); }
  void UpdateNotifications();
  void OpenNotifications();
  void RefreshNotificationBadge();
  [[nodiscard]] int UnreadNotificationCount() const;

 private:
  friend class QA::Inspector;

  void OnNotificationsChanged();
  void ResetNotificationPresentation();

  InboxSheet sheet{app};
  std::string notificationUiOwner;
  std::vector<Subscription> subscriptions;
};

}  // namespace Vusk::UI
