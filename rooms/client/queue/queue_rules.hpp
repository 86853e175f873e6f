// What a search asks for, who asks, and which of the queue's answers can be trusted.
#pragma once

#include <optional>
#include <string>

#include "account/wire/matchmaking.hpp"

namespace Vusk::Networking {

inline constexpr const char* QueuePath = "/api/matchmaking";

struct QueueKind {
  std::string duelType = DuelType::Race;
  bool ranked = false;

  [[nodiscard]] bool Staked() const { return ranked && duelType == DuelType::Race; }
  bool operator==(const QueueKind&) const = default;
};

/// A missing duel type counts as a race.
QueueKind KindOf(const std::string& duelType, bool ranked);

/// The account session that a search belongs to.
struct Searcher {
  std::string owner;
  std::string bearer;

  bool operator==(const Searcher&) const = default;
};

/// Whether the server holds a usable ticket that is waiting or matched.
bool HoldsTicket(const MatchState& state);
bool ConfirmedCancellation(const MatchEnvelope& reply);

/// Whether a valid snapshot is a live match such as the queue makes, at the stake that the player agreed to.
bool IsQueueRoomSnapshot(const RoomSnapshot& room);
/// The reply's room, normalised, when it is such a match.
std::optional<RoomSnapshot> MatchedRoom(const MatchEnvelope& reply);
bool IsOfKind(const RoomSnapshot& room, const QueueKind& kind);

}  // namespace Vusk::Networking
