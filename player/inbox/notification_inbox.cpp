#include "player/inbox/notification_inbox.hpp"

namespace Vusk::UI {

void NotificationInbox::InitializeNotifications() {
  // TODO
}

void NotificationInbox::DestroyNotifications() {
  // TODO
}

void NotificationInbox::UpdateNotifications() {
  // TODO
}

void NotificationInbox::OpenNotifications() {
  // TODO
}

void NotificationInbox::RefreshNotificationBadge() {
  // TODO
}

void NotificationInbox::OpenRoomInvitation(const std::string& /*code*/) {
  // TODO
}

}  // namespace Vusk::UI
