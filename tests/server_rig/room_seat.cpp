/*
 * Plays a seat by sending requests and remembering the room code and room token that come back.
 * Creating, joining and searching are done with the account's token, while polling, acting and
 * leaving use the room token, so Sit must have taken a seat first. TryAct polls for the revision
 * and level it has to name, and the tap helpers poll once more before that to choose a chip from
 * the board.
 */
#include "tests/server_rig/room_seat.hpp"

#include <utility>

#include "account/wire/matchmaking.hpp"
#include "core/progress/guest_replay.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {
namespace {

using Networking::RoomSnapshot;
using Server::Reply;

// Only a ranked race costs anything: a ranked classic duel and an unranked race both give 0. The
// request has to state the fee, and the server refuses one that differs from its own.
int FeeOf(const std::string& duelType, bool ranked) {
  return ranked && duelType == Networking::DuelType::Race ? Networking::RankedRaceEntryFee : 0;
}

}  // namespace

RoomSeat::RoomSeat(ServerRig& rig, TestPlayer account) : player(std::move(account)), server(rig) {}

RoomSnapshot RoomSeat::Create(const std::string& duelType, bool ranked) {
  const Networking::RankedCreateBody body{.name = player.username,
                                          .duelType = duelType,
                                          .ranked = ranked,
                                          .entryFee = FeeOf(duelType, ranked),
                                          .requestId = server.NewId()};
  return Sit(server.Post("/api/rooms", body, player.token));
}

RoomSnapshot RoomSeat::CreateWeekly() {
  const Networking::CreateBody body{Networking::RoomMode::Coop, player.username, "weekly"};
  return Sit(server.Post("/api/rooms", body, player.token));
}

RoomSnapshot RoomSeat::Join(const std::string& roomCode) {
  // Path builds on the code, so it must be set before the preview is requested. If the join is
  // then refused, the code stays changed while the room token is still the earlier one.
  code = roomCode;
  const int fee = Read<Networking::RoomPreview>(server.Get(Path("/preview"))).entryFee;
  return Sit(server.Post(Path("/join"), Networking::JoinBody{player.username, fee, server.NewId()}, player.token));
}

RoomSnapshot RoomSeat::Sit(const Reply& reply) {
  // Read throws on a refusal before either field is assigned, so a failed attempt leaves the
  // seat's token as it was.
  const auto envelope = Read<Networking::RoomEnvelope>(reply);
  roomToken = envelope.token;
  code = envelope.room.value().code;
  return envelope.room.value();
}

Reply RoomSeat::TryQueue(const std::string& duelType, bool ranked) {
  // Each call is a new request with its own id. The seat is not taken here: once the reply holds a
  // room, the caller passes it to Sit.
  const Networking::QueueJoinCommand body{server.NewId(), duelType, ranked, FeeOf(duelType, ranked)};
  return server.Post("/api/matchmaking/join", body, player.token);
}

Reply RoomSeat::TryPoll() {
  return server.Get(Path(), roomToken);
}

RoomSnapshot RoomSeat::Poll() {
  return Read<RoomSnapshot>(TryPoll());
}

Reply RoomSeat::TrySend(const Networking::ActionBody& action) {
  return server.Post(Path("/action"), action, roomToken);
}

Reply RoomSeat::TryAct(const std::string& type, int chipId) {
  // Revision and level index come from the same poll. A refused poll throws, so the reply returned
  // is the one to the action itself.
  const RoomSnapshot room = Poll();
  return TrySend({type, chipId, room.revision, room.levelIndex, server.NewId()});
}

RoomSnapshot RoomSeat::Act(const std::string& type, int chipId) {
  return Read<RoomSnapshot>(TryAct(type, chipId));
}

RoomSnapshot RoomSeat::TapWell() {
  const RoomSnapshot room = Poll();
  // Only the first tap of the win is played. The next call solves again from the board it then
  // finds, so it does not depend on earlier taps.
  return Act(Core::ActionType::Move, WinningTaps(room.currentLevel.value(), room.board.value()).at(0));
}

RoomSnapshot RoomSeat::TapBadly() {
  const RoomSnapshot room = Poll();
  return Act(Core::ActionType::Move, WastedTaps(room.currentLevel.value(), room.board.value(), 1).at(0));
}

RoomSnapshot RoomSeat::SolveField() {
  // The first tap comes before any check of the status, so the field must already be open for
  // play. The loop ends at the first status other than Playing, whether the room goes on to
  // another field or is over.
  RoomSnapshot room = TapWell();
  while (room.status == Networking::RoomStatus::Playing) {
    room = TapWell();
  }
  return room;
}

Reply RoomSeat::Leave() {
  return server.Post(Path("/leave"), "{}", roomToken);
}

}  // namespace Vusk::Testing
