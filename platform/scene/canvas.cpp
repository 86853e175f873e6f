/*
 * Scales the node so that the screen spans the reference size on the matched axis: 1920 pixels
 * over 1280 units give 1.5.
 */
#include "platform/scene/canvas.hpp"

#include "platform/scene/scene.hpp"

namespace Vusk {

void Canvas::SetMatch(Axis axis) {
  match = axis;
  Refit();
}

float Canvas::ScaleFactor() const {
  // At least one pixel, since Refit divides by the result.
  return std::max(1.0F, GetScene().Screen().size[match]) / reference[match];
}

void Canvas::Refit() {
  GetNode().SetScale(ScaleFactor()).SetSize(GetScene().Screen().size / ScaleFactor());
}

}  // namespace Vusk
