/*
 * Both graphics pass the painter a single rectangle covering the node; RawImage's setters just
 * store values for the next Paint and return the object for chaining.
 */
#include "platform/widgets/image.hpp"

#include "platform/scene/painter.hpp"

namespace Vusk {

void Image::Paint(Painter& painter) {
  painter.AddRect(GetNode().LocalRect(), GetColor());
}

RawImage& RawImage::SetTexture(TexturePtr value) {
  texture = std::move(value);
  return *this;
}

RawImage& RawImage::SetUv(const Rect& value) {
  uv = value;
  return *this;
}

void RawImage::Paint(Painter& painter) {
  painter.AddRect(GetNode().LocalRect(), GetColor(), texture, uv);
}

}  // namespace Vusk
