/*
 * Registers the graphic in its node's roles and stores its look; the setters return the graphic so
 * that calls can be chained.
 */
#include "platform/scene/graphic.hpp"

#include <stdexcept>

namespace Vusk {

void Graphic::OnAttach() {
  // A second graphic is refused before the role is overwritten, so the first stays in place.
  if (GetNode().roles.graphic != nullptr) {
    throw std::logic_error("Node " + Name() + " already has a graphic.");
  }
  GetNode().roles.graphic = this;
}

Graphic& Graphic::SetColor(Color value) {
  // Setting the same colour again does not call OnColorChange.
  if (color != value) {
    color = value;
    OnColorChange();
  }
  return *this;
}

Graphic& Graphic::SetRaycastTarget(bool value) {
  raycastTarget = value;
  return *this;
}

Graphic& Graphic::SetOutline(Color outlineColor, Vec2 offset) {
  outline = {outlineColor, offset};
  return *this;
}

Graphic& Graphic::SetShadow(Color shadowColor, Vec2 offset) {
  shadow = {shadowColor, offset};
  return *this;
}

}  // namespace Vusk
