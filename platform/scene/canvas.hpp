// The top of an interface: covers the screen and scales its units from a reference size.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace Vusk {

/// Goes on a child of the scene's root, whose size and scale it then drives.
class Canvas final : public Behaviour {
 public:
  explicit Canvas(Vec2 referenceSize) : reference(referenceSize) {}

  /// The axis on which the canvas always measures its reference size. At first the width.
  void SetMatch(Axis axis);
  /// Pixels to a canvas unit.
  float ScaleFactor() const;
  /// The scene calls this when the screen changes.
  void Refit();

 private:
  void OnAttach() override { Refit(); }

  Vec2 reference;
  Axis match = Axis::Horizontal;
};

}  // namespace Vusk
