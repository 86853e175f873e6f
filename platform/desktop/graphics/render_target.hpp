// A multisampled picture to draw into; this is what makes edges smooth.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop/graphics/gl.hpp"
#include "platform/desktop/graphics/sample_resolver.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk {

class RenderTarget {
 public:
  /// Throws std::runtime_error when the driver cannot make one of that size. The resolver must outlive the target.
  RenderTarget(const SampleResolver& resolver, int pixelWidth, int pixelHeight);

  [[nodiscard]] Vec2 Size() const { return {width, height}; }
  /// Directs drawing here.
  void Begin() const;

  /// Four bytes a pixel, the bottom row first.
  [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;
  void CopyToWindow(const Rect& area, Color margin) const;

 private:
  /// Averages the samples into a picture of one sample a pixel, made when first needed, and makes that the picture
  /// that is read.
  void Resolve() const;

  const SampleResolver& resolver;
  int width;
  int height;
  GlTexture samples;
  GlFramebuffer sampled;
  /// Only a capture or a scaled copy needs it.
  struct Resolved {
    GlRenderbuffer colour;
    GlFramebuffer framebuffer;
  };
  mutable std::optional<Resolved> resolved;
};

}  // namespace Vusk
