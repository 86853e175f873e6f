#include "rooms/client/invites/link_follower.hpp"

#include "rooms/client/room_features.hpp"
#include "rooms/lobby/room_panel.hpp"

namespace Vusk::Networking {

void LinkFollower::ReceiveDeepLink(const std::string& url) {
  if (auto code = rooms.client.TryRoomInvite(url)) {
    pendingLinkCode = std::move(code);
  }
}

void LinkFollower::FollowPendingLink() {
  RoomSession& session = rooms.session;
  // A room that is being resumed may prove to be a ranked game, which is never left unasked.
  if (!pendingLinkCode || session.ActionBusy() || session.requestBusy || rooms.entrance.Previewing() ||
      session.Resuming()) {
    return;
  }
  const std::string code = *std::exchange(pendingLinkCode, std::nullopt);
  session.ForgetPendingSession();
  rooms.search.CancelMatchmaking();

  const std::optional<RoomSnapshot>& held = session.Current();
  if (held && held->code == code) {
    session.ShowAgain();
  } else if (held && IsLiveRanked(*held)) {
    app.Lobby().ConfirmRoomSwitch(*held, [this, code] { Join(code); }, [this] { app.sheets.CloseOverlay(); });
  } else if (session.Code() != code) {  // Else the link names the room that is being resumed anyway.
    Join(code);
  }
}

void LinkFollower::Join(const std::string& code) {
  app.sheets.CloseOverlay();
  rooms.entrance.Join(code, app.PlayerDisplayName());
}

}  // namespace Vusk::Networking
