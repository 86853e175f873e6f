#include "player/social/medal_announcer.hpp"

namespace Vusk::UI {

void MedalAnnouncer::UpdateTournamentMedalAnnouncements() {
  // TODO
}

}  // namespace Vusk::UI
