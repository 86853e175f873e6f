// A multisampled picture to draw into, which is what makes edges smooth, kept from frame to frame so that a frame may
// draw only what has changed; and, once a frame draws only part of it, the picture of one sample a pixel that its
// samples are averaged into, kept as well, so that only the changed pixels are averaged again.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/desktop/graphics/gl.hpp"
#include "platform/desktop/graphics/pixel_area.hpp"
#include "platform/desktop/graphics/sample_resolver.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk {

class RenderTarget {
 public:
  /// Shows its frames in the window's framebuffer, `window` (the window system's own is 0). Throws
  /// std::runtime_error when the driver cannot make a picture of that size.
  RenderTarget(const SampleResolver& resolver, int pixelWidth, int pixelHeight, GLuint window = 0);

  [[nodiscard]] Vec2 Size() const { return {width, height}; }
  /// Directs drawing into the samples.
  void Begin() const;

  /// Four bytes a pixel, the bottom row first, of samples that were drawn whole.
  [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;

  /// Shows the samples, all of them drawn since they were last shown, in the window's framebuffer, stretched over the
  /// area, with the margin colour around it.
  void ShowWhole(Vec2 windowPixels, const Rect& area, Color margin) const;
  /// Before only part of the samples is drawn, for a frame to be shown in the area of the window: the picture is made
  /// to hold them as they are, if the frame is to go through it and it does not yet.
  void BeginPart(const Rect& area, bool windowKept) const;
  /// Shows the samples, of which only those within the areas have been drawn since `BeginPart`, as `ShowWhole`
  /// does. When the window's framebuffer still holds what was shown last (`windowKept`) pixel for pixel, only the
  /// changed areas are averaged into it; otherwise into the picture, which is then copied into the window. Gives the
  /// areas of the window's framebuffer that may differ from what it showed last.
  std::vector<PixelArea> ShowPart(std::span<const PixelArea> changed, Vec2 windowPixels, const Rect& area, Color margin,
                                  bool windowKept) const;

  /// Directs drawing into the underlay: a second set of samples of the same size, which holds what lies beneath the
  /// changing part of a frame, so that a frame need not draw it again. Made when first needed.
  void BeginUnderlay() const;
  /// Copies the underlay's samples within the area into the target's, as they are, and directs drawing into the
  /// target. Leaves the scissor test off.
  void LayUnderlay(const PixelArea& area) const;
  /// Copies the target's samples within the area into the underlay, as they are, and directs drawing into the target
  /// again. Leaves the scissor test off.
  void MendUnderlay(const PixelArea& area) const;

 private:
  struct Picture {
    GlTexture colour;
    GlFramebuffer framebuffer;
  };

  /// Averages the samples within the areas into the picture, which is made when first needed.
  void Resolve(std::span<const PixelArea> areas) const;
  /// Clears the margin and copies the picture into the window.
  void CopyPicture(Vec2 windowPixels, const Rect& area, Color margin) const;
  [[nodiscard]] PixelArea Everything() const { return {0, 0, width, height}; }
  /// Whether a frame drawn in part is averaged straight into the window: pixel for pixel into a framebuffer that
  /// holds the last frame.
  [[nodiscard]] bool StraightIntoWindow(const Rect& area, bool windowKept) const {
    return windowKept && area.Size() == Size();
  }

  struct Samples {
    GlTexture colour;
    GlFramebuffer framebuffer;
  };

  /// Makes the texture hold the samples of the whole picture, and the framebuffer draw into it.
  void MakeSamples(const Samples& into) const;
  /// Copies the samples within the area from one set into the other, and directs drawing into the target's.
  void CopySamples(const Samples& from, const Samples& to, const PixelArea& area) const;

  const SampleResolver& resolver;
  int width;
  int height;
  GLuint window;
  Samples samples;
  mutable std::optional<Samples> underlay;
  /// Made when first needed: the first frame, a whole one, is averaged straight into the window.
  mutable std::optional<Picture> picture;
  /// Whether the picture holds the samples as they were last shown: not after they were shown straight in the window.
  mutable bool pictureCurrent = false;
};

}  // namespace Vusk
