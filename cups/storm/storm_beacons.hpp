// The row of beacons that shows how far along the route a run is.
#pragma once

#include "cups/storm/storm_state.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

void BuildStormBeacons(const Factory& ui, const Ref<Node>& parent, const StormState& run);

}  // namespace Vusk::UI
