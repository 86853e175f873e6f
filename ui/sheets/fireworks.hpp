// Three bursts of sparks over a sheet, for a perfect result.
#pragma once

#include "base/random.hpp"
#include "platform/host/routine.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

/// Does nothing with reduced motion or an empty overlay, and ends early when the overlay goes.
Routine Fireworks(const Factory& ui, Random& random, Ref<Node> overlay);

}  // namespace Vusk::UI
