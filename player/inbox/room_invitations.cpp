#include "player/inbox/room_invitations.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "rooms/client/room_client.hpp"

namespace Vusk::UI {

void RoomInvitations::Accept(const std::string& code) {
  if (!app.Rooms().TryRoomInvite(host.build.WebOrigin() + "/join/" + code)) {
    return;
  }
  if (!app.room) {
    JoinNotificationRoom(code);
  } else if (app.room->code == code) {
    app.Navigation().SetMode(RoomPlayMode(app.room->mode));
  } else {
    ConfirmLeaving(code);
  }
}

void RoomInvitations::ConfirmLeaving(const std::string& code) {
  const std::string warning =
      fmt::format("Ты покинешь комнату {}.{}", app.room->code,
                  app.room->ranked ? " После начала рейтинговой партии выход считается поражением." : "");
  const auto join = [this, code, owner = app.Account().AccountId()] {
    if (app.Account().AccountId() == owner) {
      JoinNotificationRoom(code);
    }
  };
  const Ref<Node> content = sheets.Open(Kind, "ИГРА С ДРУГОМ", "Перейти в новую комнату?");
  ui.Label(content, warning, 14, palette.muted);
  ui.TextButton(content, "Перейти к приглашению", join, palette.surface, palette.accent);
  ui.TextButton(content, "Остаться", [this] { app.Inbox().OpenNotifications(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void RoomInvitations::JoinNotificationRoom(const std::string& code) {
  sheets.CloseOverlay();
  if (app.Rooms().HasPendingMatchmakingCancellation()) {
    Toast("Дождись подтверждения отмены поиска и повтори приглашение.");
  } else {
    app.Rooms().Join(code, app.PlayerDisplayName());
  }
}

}  // namespace Vusk::UI
