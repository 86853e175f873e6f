/*
 * Decides which queue replies may be acted on: a ticket must be well formed, and a room must pass
 * both UsableSnapshot and the queue's own shape test before MatchedRoom hands it on.
 */
#include "rooms/client/queue/queue_rules.hpp"

#include "account/wire/command_id.hpp"
#include "account/wire/room_rules.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {

QueueKind KindOf(const std::string& duelType, bool ranked) {
  return {duelType.empty() ? DuelType::Race : duelType, ranked};
}

bool HoldsTicket(const MatchState& state) {
  return IsOneOf(state.status, {QueueStatus::Waiting, QueueStatus::Matched}) && ValidCommandId(state.ticket);
}

bool ConfirmedCancellation(const MatchEnvelope& reply) {
  // The flag alone is not enough: a reply whose state is still waiting confirms nothing.
  return reply.cancelled && reply.matchmaking && reply.matchmaking->status == QueueStatus::Idle;
}

bool IsQueueRoomSnapshot(const RoomSnapshot& room) {
  if (IsFinalSnapshot(room) || room.mode != RoomMode::Duel || room.players.size() != 2) {
    return false;
  }
  // An unranked race passes whatever its stake says; a ranked race needs payment, fee and prize
  // all to agree, and a classic duel must be unpaid even when ranked.
  const RoomStake stake = room.stake.value_or(RoomStake{});
  if (IsRaceRoom(room)) {
    const bool agreedStake = stake.paid && stake.entryFee == RankedRaceEntryFee && stake.prize == RankedRacePrize;
    return room.totalLevels == RaceLevels && (!room.ranked || agreedStake);
  }
  return room.duelType == DuelType::Classic && room.totalLevels == ClassicDuelLevels && !stake.paid;
}

std::optional<RoomSnapshot> MatchedRoom(const MatchEnvelope& reply) {
  std::optional<RoomSnapshot> room = UsableSnapshot(reply.room);
  return room && IsQueueRoomSnapshot(*room) ? room : std::nullopt;
}

bool IsOfKind(const RoomSnapshot& room, const QueueKind& kind) {
  return room.duelType == kind.duelType && room.ranked == kind.ranked;
}

}  // namespace Vusk::Networking
