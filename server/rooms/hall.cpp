/*
 * Loads rooms from the store, changes them in memory and writes them back through Save, which also
 * settles finished matches, ends invitations and removes deserted rooms. Room objects are
 * therefore copies: a change that does not reach Save is lost. Presence is kept beside the store
 * and feeds both the views and the time at which a room is next due. Advance picks up the due
 * rooms, so that time passes in them without a request.
 */
#include "server/rooms/hall.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "account/wire/room_rules.hpp"
#include "base/digest.hpp"
#include "base/lists.hpp"
#include "server/http/refusal.hpp"
#include "server/rooms/room_boards.hpp"
#include "server/rooms/room_view.hpp"
#include "server/rooms/settlement.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Rooms {
namespace {

/// Codes are read out and typed, so there is no 0, O, 1 or I.
constexpr std::string_view CodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr const char* NamelessPlayer = "Игрок";

// True for a waiting room as well; callers that mean a running match also check the status.
bool IsLiveRanked(const Room& room) {
  return room.terms.ranked && !room.IsOver();
}

}  // namespace

void RequireFee(const Terms& terms, int agreedFee) {
  if (agreedFee != terms.EntryFee()) {
    throw Refusal(Status::Conflict, "entry_fee_mismatch", "Условия гонки изменились. Обнови игру.");
  }
}

Hall::Hall(Services& shared) : services(shared), store(shared.database), presence(shared.time) {}

Room Hall::Open(const Terms& terms, const Visitor& host) {
  Room room{.id = services.random.NewId(), .code = FreeCode(), .terms = terms};
  std::vector<Core::Level> boards;
  if (terms.weekly) {
    Networking::WeeklyEvent week = services.weeklyBoards.Current();
    room.eventId = week.id;
    room.eventTitle = week.title;
    boards = std::move(week.levels);
  } else {
    // Not the room's id, which players see: the seed gives away every board.
    boards = MakeBoards(terms, services.random.NewId());
  }
  room.totalLevels = Count(boards);
  // Coop players share one track, while in a duel each seat has its own.
  room.tracks.resize(terms.IsCoop() ? 1 : SeatCount);
  // The room must be in the store before Join, which notes the entry and saves it.
  store.Add(room, std::move(boards));
  Join(room, host);
  return room;
}

void Hall::Join(Room& room, const Visitor& visitor) {
  // This also keeps a third player out, as a room that has stopped waiting takes nobody.
  if (room.status != RoomStatus::Waiting) {
    throw Refusal(Status::Conflict, "room_full", "В этой комнате уже нет свободного места.");
  }
  Seat seat{.name = CleanDisplayName(visitor.name), .accountId = visitor.accountId};
  // Checked after cleaning, since a name may have nothing left by then.
  if (seat.name.empty()) {
    seat.name = NamelessPlayer;
  }
  if (room.terms.ranked) {
    // Comes before admission, so that a player who is still in another match is refused before
    // being admitted to this one.
    FreeForRanked(seat.accountId);
    AdmitToRanked(services, room, seat);
  }
  if (!seat.accountId.empty()) {
    // This entry is what EnteredBy finds later, when ranked games are checked or the account is
    // released. Guests have no id to note.
    store.NoteEntry(room, seat.accountId);
  }
  TakeSeat(room, std::move(seat), services.time.Now());
  Save(room);
}

void Hall::Act(Place& place, const Action& action) {
  auto& [room, seat] = place;
  const Core::Level level = store.Board(room, room.TrackOf(seat).levelIndex);
  // Play must run first, as it changes the room; the weekly result is then recorded from the
  // changed room, before it is saved.
  if (Play(room, seat, level, action, services.time.Now()) && room.terms.weekly) {
    RecordWeeklyField(services, room);
  }
  Save(room);
}

void Hall::Leave(Room& room, int seat) {
  LeaveSeat(room, seat, services.time.Now());
  Save(room);
}

void Hall::NoteInvited(Place& place, const std::string& accountId) {
  // An account invited twice is listed once, and the second time nothing is written.
  if (!Contains(place.room.invited, accountId)) {
    place.room.invited.push_back(accountId);
    Save(place.room);
  }
}

bool Hall::InRankedMatch(const std::string& accountId) const {
  return std::ranges::any_of(store.EnteredBy(accountId),
                             [](const Room& room) { return IsLiveRanked(room) && room.status != RoomStatus::Waiting; });
}

void Hall::FreeForRanked(const std::string& accountId) {
  for (Room& room : store.EnteredBy(accountId)) {
    if (!IsLiveRanked(room)) {
      continue;
    }
    if (room.status != RoomStatus::Waiting) {
      throw Refusal(Status::Conflict, "ranked_active", "Сначала заверши текущую рейтинговую игру.");
    }
    // A room that still waits holds its host alone, so the seat is 0.
    Leave(room, 0);
  }
}

Room Hall::Require(const std::string& code) const {
  auto room = store.WithCode(code);
  if (!room) {
    throw Refusal(Status::NotFound, "room_unknown", "Комната не найдена. Проверь код или попроси новое приглашение.");
  }
  return std::move(*room);
}

Place Hall::Enter(const std::string& code, const std::string& token) {
  Room room = Require(code);
  const auto seat = store.SeatWithToken(room, token);
  if (!seat) {
    throw Refusal(Status::Unauthorized, "room_token_invalid", "Нет доступа к этой комнате.");
  }
  // The token of a seat that was left is still recognised, which allows this clearer answer in
  // place of an invalid token.
  if (room.seats.at(*seat).left) {
    throw Refusal(Status::Gone, "room_left", "Ты уже вышел из этой комнаты.");
  }
  presence.Note(room, *seat);
  return {std::move(room), *seat};
}

std::optional<Place> Hall::PlaceOf(const std::string& roomId, const std::string& accountId) const {
  auto room = store.WithId(roomId);
  // Found before the room is moved from in the next line. A missing room gives no seat and so no
  // place.
  const auto seat = room ? room->SeatOf(accountId) : std::nullopt;
  return seat ? std::optional(Place{std::move(*room), *seat}) : std::nullopt;
}

std::string Hall::IssueToken(const Place& place, const std::string& sessionToken) {
  const auto& [room, seat] = place;
  // With a session the token is a digest of seat and session, so asking again gives the same one
  // without looking it up. A guest has nothing to derive it from and gets a new random token.
  std::string token = sessionToken.empty() ? NewToken(services.random) : Sha256Hex(room.SeatKey(seat) + sessionToken);
  store.AddToken(room, seat, token);
  presence.Note(room, seat);
  return token;
}

Networking::RoomSnapshot Hall::View(const Place& place) const {
  const auto& [room, seat] = place;
  auto snapshot =
      SnapshotOf(place, store.Board(room, room.TrackOf(seat).levelIndex), presence.Of(room), services.time.Now());
  if (room.terms.ranked) {
    snapshot.wallet = services.wallets.View(room.seats[seat].accountId).wallet;
  }
  return snapshot;
}

void Hall::Advance() {
  for (Room& room : store.Due(services.time.Now())) {
    // Saving computes the next due time from the changed room.
    PassTime(room, presence.Of(room), services.time.Now());
    Save(room);
  }
}

void Hall::ReleaseAccount(const std::string& accountId) {
  for (Room& room : store.EnteredBy(accountId)) {
    // Here a ranked room blocks even while it waits, unlike in FreeForRanked, which closes it.
    if (IsLiveRanked(room)) {
      throw MatchActive();
    }
    const int seat = room.seats[0].accountId == accountId ? 0 : 1;
    // The account and name are cleared before Leave, which saves, so the room is stored without
    // them.
    room.seats.at(seat).accountId.clear();
    room.seats.at(seat).name = NamelessPlayer;
    Leave(room, seat);
  }
}

std::string Hall::FreeCode() const {
  std::string code(Networking::RoomCodeLength, ' ');
  do {
    // The alphabet has 32 characters, so the index is drawn from 0 to 31. A code that a stored
    // room already has is drawn again.
    std::ranges::generate(code, [&] { return CodeAlphabet[services.random.Between(0, Count(CodeAlphabet) - 1)]; });
  } while (store.WithCode(code));
  return code;
}

// Settling comes first, as it needs the seats and must be done before the room is stored or
// removed. The settled flag keeps a later save of the same finished room from paying out twice.
void Hall::Save(Room& room) {
  if (room.IsOver() && !room.settled) {
    Settle(services, room);
  }
  if (room.status != RoomStatus::Waiting || room.IsDeserted()) {
    // The exchange empties the list before the room is stored, so each invitation is ended once
    // and not again on the next save.
    for (const std::string& accountId : std::exchange(room.invited, {})) {
      services.inbox.EndAction(accountId, room.InvitationOccasion());
    }
  }
  if (!room.IsDeserted()) {
    store.Update(room, DueAt(room, presence.Of(room)));
    return;
  }
  store.Remove(room);
  // Receipts and presence are kept by seat, outside the room's own record, and so are dropped here
  // along with it.
  for (int seat = 0; seat < Count(room.seats); ++seat) {
    services.receipts.Forget(room.SeatKey(seat));
    presence.Forget(room, seat);
  }
}

}  // namespace Vusk::Server::Rooms
