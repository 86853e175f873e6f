/*
 * Gathers progress, ratings and cup totals from their stores into one record, then derives gates
 * and medals from them. The stored parts must be filled in first, since the later steps read them
 * back from the record.
 */
#include "server/standings/progression.hpp"

#include "server/services.hpp"

namespace Vusk::Server {

Networking::AccountProgression ProgressionOf(const Services& services, const std::string& accountId) {
  Networking::AccountProgression progression{
      .client = services.progress.Of(accountId),
      .rating = services.ratings.Of(accountId, League::Overall),
      .modeRatings = Networking::AccountModeRatings{.duel = services.ratings.Played(accountId, League::Duel),
                                                    .race = services.ratings.Played(accountId, League::Race)},
      .tournamentStats = services.cupRecords.Of(accountId)};

  const Core::ProgressStore rules = services.progress.Rules(progression.client);
  // Gates and progress medals come from the same rules object, so they agree with each other.
  progression.expeditionGates = services.progress.Gates(rules);
  progression.tournamentMedals = CupMedalsFor(*progression.tournamentStats);
  progression.medals = rules.GetMedals();
  // Cup medals are sent twice: in their own list and after the progress medals.
  progression.medals.insert(progression.medals.end(), progression.tournamentMedals.begin(),
                            progression.tournamentMedals.end());
  return progression;
}

}  // namespace Vusk::Server
