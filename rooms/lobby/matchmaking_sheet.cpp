#include "rooms/lobby/matchmaking_sheet.hpp"

namespace Vusk::UI {

void MatchmakingSheet::OpenQuickRace() {
  // TODO
}

void MatchmakingSheet::ShowMatchmakingSearch(const std::string& /*duelType*/, bool /*ranked*/) {
  // TODO
}

void MatchmakingSheet::OnMatchmakingStatus(const std::string& /*message*/, bool /*searching*/) {
  // TODO
}

void MatchmakingSheet::CloseMatchmakingIfSearching() {
  // TODO
}

}  // namespace Vusk::UI
