// All open rooms. Every change to one goes through here, and so is stored and, when it ends the match, settled.
#pragma once

#include <optional>
#include <string>

#include "server/rooms/play.hpp"
#include "server/rooms/presence.hpp"
#include "server/rooms/room_store.hpp"

namespace Vusk::Server {
struct Services;
}

namespace Vusk::Server::Rooms {

/// Someone who wants a seat.
struct Visitor {
  std::string name;
  /// Empty for a guest.
  std::string accountId;
};

/// Refuses the request unless the fee that the player agreed to is the one that the terms ask.
void RequireFee(const Terms& terms, int agreedFee);

/// A command that cannot be carried out refuses the request.
class Hall {
 public:
  explicit Hall(Services& shared);

  Room Open(const Terms& terms, const Visitor& host);
  void Join(Room& room, const Visitor& visitor);
  void Act(Place& place, const Action& action);
  void Leave(Room& room, int seat);
  /// The invitation ends, in the account's inbox, once the room stops waiting.
  void NoteInvited(Place& place, const std::string& accountId);

  /// Whether the account is in a ranked match that has both its players and has not ended.
  [[nodiscard]] bool InRankedMatch(const std::string& accountId) const;
  /// An account plays one ranked game at a time. This closes a ranked room in which it still waits alone, as the game's
  /// notice of leaving may have been lost, and refuses the request when it is in a match.
  void FreeForRanked(const std::string& accountId);

  [[nodiscard]] Room Require(const std::string& code) const;
  /// The seat that the room token opens, which has thereby been heard from.
  Place Enter(const std::string& code, const std::string& token);
  /// Nothing once the room is gone or the account has left it.
  [[nodiscard]] std::optional<Place> PlaceOf(const std::string& roomId, const std::string& accountId) const;
  /// The same token for the same session of an account, since the game recognises a room that it holds by its token.
  std::string IssueToken(const Place& place, const std::string& sessionToken);
  [[nodiscard]] Networking::RoomSnapshot View(const Place& place) const;

  void Advance();
  void ReleaseAccount(const std::string& accountId);

 private:
  [[nodiscard]] std::string FreeCode() const;
  void Save(Room& room);

  Services& services;
  RoomStore store;
  Presence presence;
};

}  // namespace Vusk::Server::Rooms
