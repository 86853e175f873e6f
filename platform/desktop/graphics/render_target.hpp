// A multisampled picture to draw into; this is what makes edges smooth.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/graphics/gl.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk {

class RenderTarget {
 public:
  /// Throws std::runtime_error when the driver cannot make one of that size.
  RenderTarget(int pixelWidth, int pixelHeight);

  [[nodiscard]] Vec2 Size() const { return {width, height}; }
  /// Directs drawing here.
  void Begin() const;

  /// Four bytes a pixel, the bottom row first.
  [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;
  void CopyToWindow(const Rect& area, Color margin) const;

 private:
  struct Surface {
    Surface(int width, int height, int samples);

    GlRenderbuffer colour;
    GlFramebuffer framebuffer;
  };

  /// Averages the samples, and makes the result the picture that is read.
  void Resolve() const;
  void Copy(const Rect& area) const;

  int width;
  int height;
  Surface sampled;
  Surface resolved;
};

}  // namespace Vusk
