/*
 * Sends an invitation to another account's login and turns the reply into a verdict for the
 * player. InvitePlayer cleans the login, and SendPlayerInvite checks the room, the login and the
 * request id in that order before it contacts the server, with one invitation on its way at a
 * time.
 */
#include "rooms/client/invites/player_invitations.hpp"

#include "account/wire/credentials.hpp"
#include "rooms/client/room_features.hpp"

namespace Vusk::Networking {
namespace {

Verdict Judge(const Response& response, const std::string& login) {
  const auto reply = Parse<InviteReply>(response);
  // A reply counts as sent only if it names the very login that was asked for and carries a
  // notification id.
  if (reply && reply->sent && reply->recipient && reply->recipient->username == login &&
      !reply->notificationId.empty()) {
    return {true, "Приглашение отправлено · @" + login};
  }
  return {false, MessageOr(response, "Не удалось отправить приглашение. Повтор безопасен.")};
}

}  // namespace

std::string InvitedLogin(const std::string& typed) {
  std::string login = NormalizeUsername(typed);
  // "@@anna" becomes "anna". For "@@" the search finds nothing and returns npos, which makes erase
  // clear the whole string.
  return login.erase(0, login.find_first_not_of('@'));
}

bool PlayerInvitations::CanInviteAccountPlayer() const {
  const std::optional<RoomSnapshot>& room = rooms.session.Current();
  return !AccountDeletionPending() && room && room->status == RoomStatus::Waiting && room->players.size() == 1 &&
         SeatedAs(*room, Account().AccountId());
}

void PlayerInvitations::InvitePlayer(const std::string& username, const std::string& requestId, Completion complete) {
  Start(Deliver(SendPlayerInvite({rooms.session.Token(), InvitedLogin(username), requestId}), std::move(complete)));
}

Answering<bool> PlayerInvitations::SendPlayerInvite(InviteBody invite) {
  if (!CanInviteAccountPlayer() || inviteBusy) {
    co_return Verdict{false, "Приглашения доступны в ожидающей комнате аккаунта."};
  }
  if (!UsernameAccepted(invite.username)) {
    co_return Verdict{false, "Укажи уникальный логин друга: 3–24 латинские буквы, цифры или _. Его видно в профиле."};
  }
  if (!IsHexDigits(invite.requestId, RequestIdLength)) {
    co_return Verdict{false, "Повтори приглашение."};
  }
  const BusyFlag::Hold busy = inviteBusy.Raise();
  // The room generation and the bearer are noted before the wait and compared after it, since
  // either may change meanwhile; the answer would then concern a room or account the player has
  // left.
  const int epoch = rooms.session.generation;
  const std::string bearer = Account().Bearer();
  const Response response = co_await ExtrasRequest(RoomPath(rooms.session.Code(), "/invite"), ToJson(invite), bearer);
  if (rooms.session.generation != epoch || Account().Bearer() != bearer) {
    co_return std::nullopt;
  }
  co_return Judge(response, invite.username);
}

}  // namespace Vusk::Networking
