/*
 * Decides whether a stored command is a paid race create or a paid race join and nothing else.
 * Both kinds need a fitting path, the known fee and a request id in the body that equals the one
 * beside it. PaidEntry applies this check when it restores an account's command.
 */
#include "rooms/client/entry/ranked_entry_command.hpp"

#include "account/wire/room_requests.hpp"
#include "account/wire/room_rules.hpp"
#include "rooms/client/room_protocol.hpp"

namespace Vusk::Networking {
namespace {

/// A stored create body, read without the defaults that RankedCreateBody would fill in.
struct PaidCreateReceipt {
  std::string mode;
  std::string duelType;
  std::string requestId;
  // These defaults fail IsPaidCreate, so a body that leaves the fields out does not pass as paid.
  bool ranked = false;
  int entryFee = 0;
  VUSK_FIELDS(mode, duelType, requestId, ranked, entryFee)
};

bool IsPaidCreate(const RankedEntryCommand& command) {
  const auto body = FromJson<PaidCreateReceipt>(command.body);
  return command.path == RoomsPath && body && body->mode == RoomMode::Duel && body->ranked &&
         body->duelType == DuelType::Race && body->entryFee == RankedRaceEntryFee &&
         body->requestId == command.requestId;
}

bool IsJoinPath(const std::string& path) {
  const std::string prefix = RoomPath("");
  // A code of fixed length is cut out after the prefix and the whole path is built again from it.
  // Anything extra, such as a tail after "/join", makes the comparison fail.
  const std::string code = path.starts_with(prefix) ? path.substr(prefix.size(), RoomCodeLength) : "";
  return ValidCode(code) && path == RoomPath(code, "/join");
}

bool IsPaidJoin(const RankedEntryCommand& command) {
  const auto body = FromJson<JoinBody>(command.body);
  return IsJoinPath(command.path) && body && body->entryFee == RankedRaceEntryFee &&
         body->requestId == command.requestId;
}

}  // namespace

bool ValidRankedEntry(const RankedEntryCommand& command) {
  return !command.owner.empty() && IsLowerHexDigits(command.requestId, RequestIdLength) &&
         (IsPaidCreate(command) || IsPaidJoin(command));
}

}  // namespace Vusk::Networking
