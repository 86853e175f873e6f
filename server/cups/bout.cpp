/*
 * Tells which side of a bout a participant fights on, and records its winner.
 */
#include "server/cups/bout.hpp"

#include "base/lists.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server::Cups {

std::size_t Bout::SideOf(const std::string& participantId) const {
  if (!Contains(match.playerIds, participantId)) {
    throw Refusal(Status::Forbidden, "match_foreign", "Это не твой бой.");
  }
  return match.playerIds[0] == participantId ? 0 : 1;
}

void Bout::Award(std::size_t side, std::int64_t at) {
  match.status = Networking::CupMatchStatus::Finished;
  // Without a phase, TakesOrderFrom is false for both sides.
  match.phase.clear();
  match.winnerId = match.playerIds[side];
  match.finishedAt = at;
}

}  // namespace Vusk::Server::Cups
