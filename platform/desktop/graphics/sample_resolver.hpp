// Averages the samples of a multisampled picture into the framebuffer that is drawn to. It gives the same pixels as
// copying the picture with glBlitFramebuffer, but with a shader of our own, which a software driver compiles once and
// keeps in its shader cache; the copy's own shader would be compiled again at every start, before the first frame.
#pragma once

#include "platform/desktop/graphics/gl.hpp"
#include "platform/desktop/graphics/pixel_area.hpp"
#include "platform/desktop/graphics/program_cache.hpp"

namespace Vusk {

class SampleResolver {
 public:
  /// The program is linked here, through the cache.
  explicit SampleResolver(const ProgramCache& programs);
  SampleResolver(const SampleResolver&) = delete;
  SampleResolver& operator=(const SampleResolver&) = delete;
  ~SampleResolver() { glDeleteProgram(id); }

  /// How many samples a pixel the multisampled pictures have: as many as the driver offers, up to eight.
  [[nodiscard]] static int Samples();

  /// Draws the averaged samples of the multisampled texture, of `Samples()` samples a pixel, `width` × `height` pixels,
  /// with its bottom left corner at (left, bottom), within the area of the texture alone. Leaves blending and the
  /// scissor test off and its own vertex array bound.
  void Average(GLuint samples, int width, int height, int left, int bottom, const PixelArea& area) const;

 private:
  int count;
  GLuint id = glCreateProgram();
  GLint offsetUniform = -1;
  GlVertexArray noVertices;
};

}  // namespace Vusk
