// Averages the samples of a multisampled picture into the framebuffer that is drawn to, and copies a picture of one
// sample a pixel into the window. It gives the same pixels as copying with glBlitFramebuffer, but with shaders of our
// own, which a software driver compiles once and keeps in its shader cache; the copy's own shader would be compiled
// again at every start.
#pragma once

#include "platform/desktop/graphics/gl.hpp"
#include "platform/desktop/graphics/pixel_area.hpp"
#include "platform/desktop/graphics/program_cache.hpp"

namespace Vusk {

class SampleResolver {
 public:
  /// The averaging program is linked here, through the cache; the copying one when it is first used.
  explicit SampleResolver(const ProgramCache& programs);
  SampleResolver(const SampleResolver&) = delete;
  SampleResolver& operator=(const SampleResolver&) = delete;
  ~SampleResolver();

  /// Draws the averaged samples of the multisampled texture, `width` × `height` pixels, with its bottom left corner at
  /// (left, bottom), within the area of the texture alone. Leaves blending and the scissor test off and its own vertex
  /// array bound.
  void Average(GLuint samples, int width, int height, int left, int bottom, const PixelArea& area) const;
  /// Draws the texture of one sample a pixel, `width` × `height` pixels, with its bottom left corner at (left,
  /// bottom). Leaves the same state as averaging.
  void Copy(GLuint picture, int width, int height, int left, int bottom) const;

 private:
  void Run(GLuint program, GLint offsetUniform, int width, int height, int left, int bottom,
           const PixelArea& area) const;

  ProgramCache programs;
  GLuint averaging = glCreateProgram();
  GLint averageOffset = -1;
  GLint countUniform = -1;
  /// Only a frame that draws part of the screen needs it, and never the first one.
  mutable GLuint copying = 0;
  mutable GLint copyOffset = -1;
  GlVertexArray noVertices;
};

}  // namespace Vusk
