/*
 * Puts an invitation to a waiting room into another account's inbox. The caller has to be signed
 * in and to hold, through its room token, the seat that its own account occupies. The recipient is
 * then looked up by login, and the delivery runs under a receipt tied to the seat and the request
 * id. The room's status is tested inside that receipted step, not before it.
 */
#include "server/rooms/invitations.hpp"

#include <fmt/format.h>

#include "account/wire/credentials.hpp"
#include "account/wire/matchmaking.hpp"
#include "base/counted.hpp"
#include "server/http/call.hpp"
#include "server/rooms/hall.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Rooms {
namespace {

using Networking::InviteReply;

// A ranked race has a fee and is also a race, so the fee has to be tested before IsRace, or the
// player would not be told the cost.
std::string GameName(const Terms& terms) {
  if (terms.IsCoop()) {
    return terms.weekly ? "Экспедиция недели вдвоём" : "Игра вдвоём";
  }
  if (terms.EntryFee() > 0) {
    return "Рейтинговая гонка · взнос " + Counted(terms.EntryFee(), Nouns::Coins);
  }
  if (terms.IsRace()) {
    return "Гонка";
  }
  return terms.ranked ? "Рейтинговая дуэль" : "Дуэль";
}

Account RequireRecipient(const Services& services, const Account& sender, const std::string& login) {
  const auto recipient = services.accounts.WithUsername(Networking::NormalizeUsername(login));
  if (!recipient) {
    throw Refusal(Status::NotFound, "player_unknown", "Игрок с таким логином не найден.");
  }
  if (recipient->id == sender.id) {
    throw Refusal(Status::Unprocessable, "invite_self", "Это твой собственный логин.");
  }
  return *recipient;
}

/// However often it is sent, a room's invitation is in an inbox once.
InviteReply Deliver(Services& services, const Room& room, const Account& sender, const Account& recipient) {
  if (room.status != RoomStatus::Waiting) {
    throw Refusal(Status::Conflict, "room_full", "Приглашения доступны, пока комната ждёт второго игрока.");
  }
  const std::string id = services.inbox.Send(
      recipient.id, room.InvitationOccasion(),
      {.type = Networking::NotificationType::Invite,
       .title = sender.name + " зовёт тебя сыграть",
       .body = fmt::format("{} · комната {} · от @{}", GameName(room.terms), room.code, sender.username),
       .action = {{.kind = "room", .roomCode = room.code, .expiresAt = room.expiresAt}}});
  return {.sent = true, .notificationId = id, .expiresAt = room.expiresAt};
}

}  // namespace

Reply Invite(Services& services, Hall& hall, const Call& call) {
  const Account sender = services.accounts.Require(call);
  const auto body = call.Body<Networking::InviteBody>();
  Place place = hall.Enter(call.Parameter("code"), body.roomToken);
  // SeatOf gives nothing for an account that has no seat here or has left it, and an empty
  // optional is unequal to any seat number. A token for a seat that belongs to a guest or to
  // another account is therefore refused too.
  if (place.room.SeatOf(sender.id) != place.seat) {
    throw Refusal(Status::Forbidden, "owner_mismatch", "Приглашать можно только в свою комнату.");
  }
  const Account recipient = RequireRecipient(services, sender, body.username);
  InviteReply reply =
      services.receipts.Once({place.room.SeatKey(place.seat), body.requestId, "invite " + recipient.id}, [&] {
        InviteReply sent = Deliver(services, place.room, sender, recipient);
        hall.NoteInvited(place, recipient.id);
        return sent;
      });
  // Set outside the receipted step, from the account as this request has read it.
  reply.recipient = recipient;
  return Ok(reply);
}

}  // namespace Vusk::Server::Rooms
