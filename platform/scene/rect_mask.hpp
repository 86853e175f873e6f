// Clips the drawing and the hit tests of everything below a node to the node's upright bounds. Masks nest.
#pragma once

#include "platform/scene/node.hpp"

namespace Vusk {

class RectMask final : public Behaviour {
 private:
  void OnAttach() override { GetNode().roles.mask = this; }
};

}  // namespace Vusk
