/*
 * Keeps the inbox sheet and the home screen's unread badge in step with the account's notification
 * snapshot. A change of notifications refreshes both, a sign-out resets what is presented, and the
 * regular update refreshes the badge and runs the sheet unless the host is paused. The remembered
 * owner id tells whether a change belongs to the account already presented or needs a reset first.
 */
#include "player/inbox/notification_inbox.hpp"

#include "account/account_client.hpp"
#include "app/home/home_screen.hpp"
#include "app/screen_kit.hpp"
#include "player/inbox/invite_sheet.hpp"

namespace Vusk::UI {
namespace {

constexpr int LargestBadgeNumber = 99;

}  // namespace

void NotificationInbox::InitializeNotifications() {
  // A restored session is signed in by now, and its first snapshot is no change of account.
  notificationUiOwner = app.Account().AccountId();
  subscriptions = {
      app.Account().NotificationsChanged.Subscribe([this] { OnNotificationsChanged(); }),
      app.Account().SignedOut.Subscribe([this] { ResetNotificationPresentation(); }),
  };
}

void NotificationInbox::UpdateNotifications() {
  if (!host.Paused()) {
    RefreshNotificationBadge();
    sheet.Update();
  }
}

void NotificationInbox::OpenNotifications() {
  notificationUiOwner = app.Account().AccountId();
  sheet.Open();
}

void NotificationInbox::RefreshNotificationBadge() {
  const int unread = UnreadNotificationCount();
  const HomeScreen& home = app.Home();
  if (home.homeNotificationBadge) {
    home.homeNotificationBadge->SetActive(unread > 0);
  }
  if (home.homeNotificationCount) {
    // Exactly 99 is still written as "99"; from 100 on the badge reads "99+".
    home.homeNotificationCount->SetText(unread > LargestBadgeNumber ? "99+" : std::to_string(unread));
  }
}

int NotificationInbox::UnreadNotificationCount() const {
  const Networking::NotificationSnapshot* snapshot = app.Account().Notifications();
  return snapshot ? snapshot->unreadCount : 0;
}

void NotificationInbox::OnNotificationsChanged() {
  const Networking::AccountClient& account = app.Account();
  if (account.AccountId() != notificationUiOwner) {
    // The reset clears the owner, so the new id has to be stored after it.
    ResetNotificationPresentation();
    notificationUiOwner = account.AccountId();
  }
  // A failed request leaves the old snapshot in place, whose time would turn the clock back.
  if (account.Notifications() && account.NotificationStatus().empty()) {
    sheet.SetServerTime(account.Notifications()->serverNow);
  }
  RefreshNotificationBadge();
  sheet.Refill();
}

void NotificationInbox::ResetNotificationPresentation() {
  notificationUiOwner.clear();
  sheet.Reset();
  RefreshNotificationBadge();
  // An overlay of another kind stays open, since a change of account concerns just the
  // notification sheets here.
  if (IsOneOf(sheets.OverlayKind(), {InboxSheet::Kind, InviteSheet::Kind, RoomInvitations::Kind})) {
    sheets.CloseOverlay();
  }
}

}  // namespace Vusk::UI
