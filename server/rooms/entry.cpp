/*
 * Turns a request to create or join into a seat in a room. Both handlers identify the account if
 * there is one, settle under which name the visitor plays, check the agreed fee and only then
 * touch the hall. Entries with a fee run inside a receipt, free ones directly, and both end in the
 * same welcome with a token and a view of the room.
 */
#include "server/rooms/entry.hpp"

#include <functional>
#include <utility>

#include "account/wire/room_requests.hpp"
#include "base/lists.hpp"
#include "server/http/call.hpp"
#include "server/rooms/hall.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Rooms {
namespace {

constexpr const char* WeeklyEventName = "weekly";

/// Any of the game's three bodies that create a room.
struct CreateRequest {
  std::string mode;
  std::string name;
  std::string duelType;
  std::string event;
  bool ranked = false;
  int entryFee = 0;
  std::string requestId;

  VUSK_FIELDS(mode, name, duelType, event, ranked, entryFee, requestId)
};

// Holds just the room's id, since the seat is looked up afresh for each reply.
struct EntryReceipt {
  std::string roomId;

  VUSK_FIELDS(roomId)
};

// Combinations that fit neither mode are refused, not corrected: a ranked coop room or a duel with
// an event is an invalid request. A duel without a type becomes a classic one.
Terms TermsOf(const CreateRequest& body) {
  if (body.mode == RoomMode::Coop && body.duelType.empty() && !body.ranked &&
      IsOneOf(body.event, {"", WeeklyEventName})) {
    return {.mode = RoomMode::Coop, .weekly = body.event == WeeklyEventName};
  }
  if (body.mode == RoomMode::Duel && body.event.empty() &&
      IsOneOf(body.duelType, {"", DuelType::Classic, DuelType::Race})) {
    return {.duelType = body.duelType.empty() ? DuelType::Classic : body.duelType, .ranked = body.ranked};
  }
  throw InvalidRequest();
}

Visitor VisitorFor(const Terms& terms, const std::optional<Account>& account, const std::string& name) {
  if (terms.ranked && !account) {
    throw Refusal(Status::Unauthorized, "account_required", "Для рейтинговой игры нужен аккаунт.");
  }
  if (!account) {
    return {.name = name};
  }
  // A rating belongs to an account, and so is played for under its name.
  return {.name = terms.ranked || name.empty() ? account->name : name, .accountId = account->id};
}

/// A paid entry that is sent again is answered with the seat that it bought, for as long as that is held.
Place PayOnce(Services& services, const Hall& hall, const Command& command, const std::function<Place()>& enter) {
  // On a repeat `enter` is not meant to run again, so the place comes from the hall by the stored
  // room id, on the first entry too.
  const auto receipt = services.receipts.Once(command, [&] { return EntryReceipt{enter().room.id}; });
  auto place = hall.PlaceOf(receipt.roomId, command.owner);
  if (!place) {
    throw Refusal(Status::Gone, "room_closed", "Эта гонка уже закрыта. Повторного списания не было.");
  }
  return std::move(*place);
}

Reply Welcome(const Services& services, Hall& hall, const Place& place, const Call& call) {
  // The fields are initialized in order: issuing the token notes the player as present, and the
  // view that follows reads that presence.
  Networking::RoomEnvelope envelope{.token = hall.IssueToken(place, call.bearer), .room = hall.View(place)};
  if (const std::string& accountId = place.room.seats[place.seat].accountId; !accountId.empty()) {
    envelope.economy = services.wallets.View(accountId);
  }
  return Ok(envelope);
}

}  // namespace

Reply CreateRoom(Services& services, Hall& hall, const Call& call) {
  const auto account = services.accounts.Identify(call);
  const auto body = call.Body<CreateRequest>();
  const Terms terms = TermsOf(body);
  const Visitor host = VisitorFor(terms, account, body.name);
  // Refused before a room is opened or anything is paid, so a game with outdated terms leaves no
  // trace.
  RequireFee(terms, body.entryFee);

  // Open seats the host in an empty room, hence seat 0.
  const auto open = [&] { return Place{hall.Open(terms, host), 0}; };
  const Place place =
      terms.EntryFee() > 0 ? PayOnce(services, hall, {host.accountId, body.requestId, "create race"}, open) : open();
  return Welcome(services, hall, place, call);
}

Reply JoinRoom(Services& services, Hall& hall, const Call& call) {
  const auto account = services.accounts.Identify(call);
  const auto body = call.Body<Networking::JoinBody>();
  Room room = hall.Require(call.Parameter("code"));
  const Visitor visitor = VisitorFor(room.terms, account, body.name);
  RequireFee(room.terms, body.entryFee);

  const auto sit = [&] {
    // Looked up before joining, as Join refuses a room that no longer waits, and a player who
    // comes back would be turned away.
    if (const auto held = room.SeatOf(visitor.accountId)) {
      return Place{room, *held};
    }
    hall.Join(room, visitor);
    // The newcomer's seat is the last one: with the host at 0, the count is 2 after joining and
    // the seat is 1. The place is built after Join, so that it copies the changed room.
    return Place{room, Count(room.seats) - 1};
  };
  const Place place = room.terms.EntryFee() > 0
                          ? PayOnce(services, hall, {visitor.accountId, body.requestId, "join " + room.code}, sit)
                          : sit();
  return Welcome(services, hall, place, call);
}

}  // namespace Vusk::Server::Rooms
