/*
 * Invites another account to the current waiting room by its login. Opening the sheet records the
 * inviting account and the room code, and Send compares them with the present ones before it uses
 * the form. The form is locked while the request runs; ShowOutcome frees it after a failure and
 * leaves it locked after a success.
 */
#include "player/inbox/invite_sheet.hpp"

#include "account/account_client.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/screen_kit.hpp"
#include "player/account/account_sheet.hpp"
#include "player/inbox/server_text.hpp"
#include "rooms/client/invites/player_invitations.hpp"
#include "rooms/client/room_client.hpp"

namespace Vusk::UI {
namespace {

/// The longest login and its "@".
constexpr int LoginLimit = 25;

}  // namespace

void InviteSheet::OpenPlayerInvite() {
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    return;
  }
  if (!app.room || !app.Rooms().CanInviteAccountPlayer()) {
    Toast("Приглашения доступны в ожидающей комнате аккаунта.");
    return;
  }
  inviter = app.Account().AccountId();
  roomCode = app.room->code;
  // Each opening starts a new request, even if the same login is typed as last time.
  lastLogin.clear();
  requestId = host.random.NewId();

  const Ref<Node> content = sheets.Open(Kind, "ПРИГЛАШЕНИЕ ДРУГУ", "Позвать в комнату");
  ui.Label(content,
           "Укажи уникальный логин друга — он виден в профиле под никнеймом. Приглашение придёт ему в уведомления.", 14,
           palette.muted);
  loginInput = ui.Input(content, "", "@логин друга", LoginLimit);
  loginInput->GetNode().SetName("InvitePlayerUsername");
  statusText = ui.Label(content, "Комната " + roomCode, 12, palette.muted, 38);
  sendButton = ui.TextButton(content, "Отправить приглашение", [this] { Send(); }, palette.surface, palette.accent);
  ui.TextButton(
      content, "Вернуться в комнату", [this] { app.Modes().OpenRoomLobby(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void InviteSheet::Send() {
  // The room or the account may have changed while the sheet stood open; an invitation would then
  // be sent for the wrong one, so the sheet closes.
  if (app.Account().AccountId() != inviter || !app.room || app.room->code != roomCode) {
    sheets.CloseOverlay();
    return;
  }
  const std::string login = Networking::InvitedLogin(loginInput->Text());
  // Stores the new login and compares the old one in a single step. Sending to "a", "a" and then
  // "b" makes a new id, keeps it, and makes another.
  if (std::exchange(lastLogin, login) != login) {
    requestId = host.random.NewId();
  }
  EnableForm(false);
  statusText->SetText("Отправляем…");
  // The label dies with its sheet, so a late reply never reaches one that was opened since.
  app.Rooms().InvitePlayer(login, requestId, [this, asked = statusText](bool sent, const std::string& message) {
    if (asked && app.Account().AccountId() == inviter) {
      ShowOutcome(sent, message);
    }
  });
}

void InviteSheet::ShowOutcome(bool sent, const std::string& message) {
  statusText->SetText(PlainNotificationText(message)).SetColor(sent ? palette.goalColor : palette.accent);
  EnableForm(!sent);
  if (sent) {
    CaptionOf(sendButton)->SetText("Приглашение отправлено ✓");
  }
}

void InviteSheet::EnableForm(bool enabled) {
  sendButton->SetInteractable(enabled);
  loginInput->SetInteractable(enabled);
}

}  // namespace Vusk::UI
