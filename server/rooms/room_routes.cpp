/*
 * Connects the HTTP paths of rooms, matchmaking, the online count, the configuration and the
 * weekly event to their handlers. A request made from a seat first becomes a Place, found from the
 * room code and the bearer token; the hall then does the work, and the reply is its view of that
 * seat. The hall and the online count are shared with matchmaking.
 */
#include "server/rooms/room_routes.hpp"

#include <fmt/format.h>

#include "core/progress/save_data.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/rooms/entry.hpp"
#include "server/rooms/invitations.hpp"
#include "server/rooms/room_view.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Rooms {
namespace {

Reply ShowConfig(const Call& /*call*/) {
  return Ok(Networking::ApiConfig{.defaultTheme = Core::DefaultTheme});
}

// The week is a local value, so clearing it does not alter what the service holds. The loop needs
// the reference, or it would clear mere copies of the levels.
Reply ShowWeek(Services& services, const Call& /*call*/) {
  Networking::WeeklyEvent week = services.weeklyBoards.Current();
  for (Core::Level& level : week.levels) {
    level.solution.clear();  // Anyone may ask for the week, and its answers are for the player to find.
  }
  return Ok(week);
}

}  // namespace

// Members are built in the order of their declaration, so hall and online must stay declared
// before matchmaking, which is given both.
RoomRoutes::RoomRoutes(Services& shared)
    : services(shared), hall(shared), online(shared.time), matchmaking(shared, hall, online) {}

void RoomRoutes::AddRoutes(Router& router) {
  // std::ref makes the bound function hold references; without it std::bind_front would try to
  // copy the services and the hall.
  const auto inHall = [this](auto* route) { return std::bind_front(route, std::ref(services), std::ref(hall)); };
  router.Post("/api/rooms", inHall(CreateRoom));
  router.Get("/api/rooms/{code}", this, &RoomRoutes::Poll);
  router.Get("/api/rooms/{code}/preview", this, &RoomRoutes::Preview);
  router.Post("/api/rooms/{code}/join", inHall(JoinRoom));
  router.Post("/api/rooms/{code}/action", this, &RoomRoutes::Act);
  router.Post("/api/rooms/{code}/leave", this, &RoomRoutes::Leave);
  router.Post("/api/rooms/{code}/invite", inHall(Invite));
  router.Get("/api/matchmaking", &matchmaking, &Matchmaking::Poll);
  router.Post("/api/matchmaking/join", &matchmaking, &Matchmaking::Join);
  router.Post("/api/matchmaking/cancel", &matchmaking, &Matchmaking::Cancel);
  router.Get("/api/online", this, &RoomRoutes::CountOnline);
  router.Get("/api/config", ShowConfig);
  router.Get("/api/events/weekly", services, ShowWeek);
}

void RoomRoutes::Advance() {
  hall.Advance();
}

void RoomRoutes::ReleaseAccount(const std::string& accountId) {
  hall.ReleaseAccount(accountId);
  matchmaking.ReleaseAccount(accountId);
}

Reply RoomRoutes::Preview(const Call& call) {
  return Ok(PreviewOf(hall.Require(call.Parameter("code"))));
}

Reply RoomRoutes::Poll(const Call& call) {
  return Ok(hall.View(PlaceOf(call)));
}

Reply RoomRoutes::Act(const Call& call) {
  Place place = PlaceOf(call);
  const auto action = call.Body<Action>();
  // Stays false when the receipt keeps the action from running again, and the reply is then marked
  // as replayed.
  bool applied = false;
  const auto apply = [&] {
    hall.Act(place, action);
    applied = true;
  };
  // Without an id a repeated request cannot be recognised, so the action is applied each time.
  if (action.actionId.empty()) {
    apply();
  } else {
    // Says what the id was used for. A missing revision is written as -1, so type T on chip 4
    // gives "T 4 at -1".
    const std::string subject = fmt::format("{} {} at {}", action.type, action.chipId, action.revision.value_or(-1));
    services.receipts.Once({place.room.SeatKey(place.seat), action.actionId, subject}, apply);
  }
  // Taken after the action in both cases, so a repeated request sees the room as it is now.
  Networking::RoomSnapshot snapshot = hall.View(place);
  snapshot.ackActionId = action.actionId;
  snapshot.replayed = !applied;
  return Ok(snapshot);
}

Reply RoomRoutes::Leave(const Call& call) {
  Place place = PlaceOf(call);
  hall.Leave(place.room, place.seat);
  // How the game ended for the one who left, who cannot poll the room again. A room that both have left is gone.
  return place.room.IsDeserted() ? Ok() : Ok(hall.View(place));
}

// A token that leads to no account is not refused: the caller is then counted as a guest, by
// client.
Reply RoomRoutes::CountOnline(const Call& call) {
  const auto account = services.accounts.WithToken(call.bearer);
  return Ok(account ? online.AskAsAccount(account->id) : online.AskAsGuest(call.client));
}

Place RoomRoutes::PlaceOf(const Call& call) {
  return hall.Enter(call.Parameter("code"), call.bearer);
}

}  // namespace Vusk::Server::Rooms
