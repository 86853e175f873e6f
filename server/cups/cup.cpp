/*
 * Finds a participant's latest bout and an account's entry in a stored cup, and names the stages.
 */
#include "server/cups/cup.hpp"

#include <array>

#include "base/lists.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server::Cups {

const Bout* Cup::LatestBoutOf(const std::string& participantId) const {
  const Bout* latest = nullptr;
  for (const Bout& bout : bouts) {
    if (Contains(bout.match.playerIds, participantId)) {
      // Bouts are stored stage by stage, so the last match found is the furthest.
      latest = &bout;
    }
  }
  return latest;
}

bool Cup::IsEliminated(const std::string& participantId) const {
  const Bout* bout = LatestBoutOf(participantId);
  // Without a bout, as for a spectator, or while it is still being fought, the answer is no.
  return bout != nullptr && bout->IsFinished() && bout->match.winnerId != participantId;
}

Entrant& Cup::RequireBidder(const std::string& accountId) {
  Entrant* bidder = FindBy(entrants, &Entrant::accountId, accountId);
  if (bidder == nullptr) {
    throw Refusal(Status::Forbidden, "not_entered", "Ты не участвуешь в этом кубке.");
  }
  return *bidder;
}

const char* StageName(int stage) {
  static constexpr std::array Names = {"1/8 финала", "1/4 финала", "1/2 финала", "Финал"};
  // Throws for a stage outside 0 to 3; a negative one becomes a huge index.
  return Names.at(static_cast<std::size_t>(stage));
}

}  // namespace Vusk::Server::Cups
