#include "rooms/lobby/ranked_sheets.hpp"

namespace Vusk::UI {

void RankedSheets::OpenRankedModes() {
  // TODO
}

void RankedSheets::ConfirmRankedEntry(const std::string& /*title*/, Action /*join*/) {
  // TODO
}

void RankedSheets::PrepareRankedRace() {
  // TODO
}

void RankedSheets::BuildPendingRankedEntry(const Ref<Node>& /*parent*/) {
  // TODO
}

}  // namespace Vusk::UI
