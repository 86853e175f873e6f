// The sheet of the inbox: its cards, their actions, and the read receipts of those that the player has seen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/controller.hpp"
#include "player/inbox/room_invitations.hpp"

namespace Vusk::Networking {
struct NotificationAction;
struct NotificationSnapshot;
struct PlayerNotification;
}  // namespace Vusk::Networking

namespace Vusk::UI {

class InboxSheet : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "notifications";

  void Open();
  /// Fills the sheet anew, if it is open, and stays at the same place in it.
  void Refill();
  /// The frame step.
  void Update();
  /// Actions expire by the server's clock, which a snapshot tells only at the moment it arrives.
  void SetServerTime(std::int64_t serverNow);
  /// Forgets all that belongs to the account that was shown.
  void Reset();

 private:
  friend class QA::Inspector;

  void BuildNotificationInbox();
  void BuildAccountInbox(const Ref<Node>& content);
  void BuildGuestInbox(const Ref<Node>& content);
  void BuildEmptyState(const Ref<Node>& content, const char* title, int titleSize, const char* explanation);
  void BuildAction(const Ref<Node>& card, const Networking::PlayerNotification& item);
  [[nodiscard]] std::string StatusText() const;

  [[nodiscard]] bool Expired(const Networking::NotificationAction& action) const;
  void DisableExpiredActions(const Networking::NotificationSnapshot& snapshot);
  void OpenNotificationAction(const Networking::NotificationAction& action);

  [[nodiscard]] std::vector<std::string> SeenUnread(const Networking::NotificationSnapshot& snapshot) const;
  void SendReadReceipts(const Networking::NotificationSnapshot& snapshot);
  void OnReadFailed();

  RoomInvitations invitations{app};
  /// Both by notification id.
  std::map<std::string, Ref<Node>> notificationCards;
  std::map<std::string, Ref<Button>> notificationActions;
  Ref<TextLabel> notificationSheetStatus;
  Ref<Button> refreshButton;
  double nextNotificationRead = 0;
  double notificationReadRetry = 0;
  /// The server's clock less the device's, in milliseconds.
  std::int64_t notificationClockOffset = 0;
};

}  // namespace Vusk::UI
