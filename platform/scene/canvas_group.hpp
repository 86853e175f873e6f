// Opacity and input switches that a whole subtree inherits.
#pragma once

#include "platform/scene/node.hpp"

namespace Vusk {

class CanvasGroup final : public Behaviour {
 public:
  float alpha = 1;
  /// When false, every control below is disabled.
  bool interactable = true;
  /// When false, the pointer passes through everything below.
  bool blocksPointer = true;

 private:
  void OnAttach() override { GetNode().roles.canvasGroup = this; }
};

}  // namespace Vusk
