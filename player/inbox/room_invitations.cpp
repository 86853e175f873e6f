/*
 * Turns an invitation's code into one of three outcomes: joining its room, returning to that room
 * if it is already held, or asking before leaving another. Both joining routes end in the same
 * step, which closes the overlay first.
 */
#include "player/inbox/room_invitations.hpp"

#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "rooms/client/invites/invite_link.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/lobby/room_panel.hpp"

namespace Vusk::UI {

void RoomInvitations::Accept(const std::string& code) {
  if (!app.Rooms().TryRoomInvite(Networking::InviteLink(code, host.build))) {
    return;
  }
  if (!app.room) {
    JoinNotificationRoom(code);
  } else if (app.room->code == code) {
    app.Navigation().SetMode(RoomPlayMode(app.room->mode));
  } else {
    app.Lobby().ConfirmRoomSwitch(
        *app.room, [this, code] { JoinNotificationRoom(code); }, [this] { app.Inbox().OpenNotifications(); });
  }
}

void RoomInvitations::JoinNotificationRoom(const std::string& code) {
  sheets.CloseOverlay();
  // No join is sent until the cancelled search is confirmed; the player is asked to repeat the
  // invitation.
  if (app.Rooms().HasPendingMatchmakingCancellation()) {
    Toast("Дождись подтверждения отмены поиска и повтори приглашение.");
  } else {
    app.Rooms().Join(code, app.PlayerDisplayName());
  }
}

}  // namespace Vusk::UI
