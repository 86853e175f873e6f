// A rectangle of plain colour, or a texture stretched over it and multiplied by that colour.
#pragma once

#include "platform/scene/graphic.hpp"
#include "platform/scene/texture.hpp"

namespace Vusk {

/// Plain colour.
class Image final : public Graphic {
 public:
  explicit Image(Color fill = Color::White) { SetColor(fill); }

  void Paint(Painter& painter) override;
};

/// A texture; plain colour while it has none.
class RawImage final : public Graphic {
 public:
  explicit RawImage(TexturePtr picture = nullptr) : texture(std::move(picture)) {}

  const TexturePtr& GetTexture() const { return texture; }
  RawImage& SetTexture(TexturePtr value);
  /// The part of the texture that is shown, from its bottom left, 0 to 1.
  const Rect& Uv() const { return uv; }
  RawImage& SetUv(const Rect& value);

  void Paint(Painter& painter) override;

 private:
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};
};

}  // namespace Vusk
