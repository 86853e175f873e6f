#include "rooms/race/race_hud.hpp"

namespace Vusk::UI {

void RaceHud::BuildRaceHud(const Ref<Node>& /*parent*/) {
  // TODO
}

void RaceHud::ClearRaceHud() {
  // TODO
}

void RaceHud::RenderRaceCounters() {
  // TODO
}

void RaceHud::RenderRaceHud() {
  // TODO
}

}  // namespace Vusk::UI
