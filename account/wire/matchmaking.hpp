// The ways of finding an opponent: the queue, an invitation by login, and the count of players online.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/account.hpp"
#include "account/wire/room_snapshot.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

namespace QueueStatus {
inline constexpr const char* Idle = "idle";
inline constexpr const char* Waiting = "waiting";
inline constexpr const char* Matched = "matched";
}  // namespace QueueStatus

struct QueueJoinCommand {
  std::string requestId;
  std::string duelType;
  bool ranked = false;
  int entryFee = 0;
  VUSK_FIELDS(requestId, duelType, ranked, entryFee)
};

/// Cancels the search with that ticket.
struct QueueCommand {
  std::string requestId;
  VUSK_FIELDS(requestId)
};

struct MatchState {
  std::string status;
  std::string ticket;
  std::string duelType;
  bool ranked = false;
  std::int64_t expiresAt = 0;
  VUSK_FIELDS(status, ticket, duelType, ranked, expiresAt)
};

struct OnlineSnapshot {
  int count = 0;
  bool approximate = false;
  std::int64_t windowMs = 0;
  VUSK_FIELDS(count, approximate, windowMs)
};

/// The reply to joining, polling and leaving the queue.
struct MatchEnvelope {
  std::optional<MatchState> matchmaking;
  /// The room's token, once matched.
  std::string token;
  std::optional<RoomSnapshot> room;
  std::optional<OnlineSnapshot> online;
  bool cancelled = false;
  VUSK_FIELDS(matchmaking, token, room, online, cancelled)
};

struct InviteBody {
  std::string roomToken;
  std::string username;
  /// The same for every retry of one invitation.
  std::string requestId;
  VUSK_FIELDS(roomToken, username, requestId)
};

struct InviteReply {
  bool sent = false;
  std::string notificationId;
  std::optional<AccountIdentity> recipient;
  std::int64_t expiresAt = 0;
  VUSK_FIELDS(sent, notificationId, recipient, expiresAt)
};

}  // namespace Vusk::Networking
