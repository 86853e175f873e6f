// Averages the samples of a multisampled picture into the framebuffer that is drawn to. It gives the same pixels as
// copying the picture with glBlitFramebuffer, but with a shader of our own, which a software driver compiles once and
// keeps in its shader cache; the copy's own shader would be compiled again at every start.
#pragma once

#include "platform/desktop/graphics/gl.hpp"
#include "platform/desktop/graphics/program_cache.hpp"

namespace Vusk {

class SampleResolver {
 public:
  /// Throws std::runtime_error with the driver's message.
  explicit SampleResolver(const ProgramCache& programs);
  SampleResolver(const SampleResolver&) = delete;
  SampleResolver& operator=(const SampleResolver&) = delete;
  ~SampleResolver() { glDeleteProgram(id); }

  /// Draws the averaged samples of the multisampled texture, `width` × `height` pixels, with its bottom left corner at
  /// (left, bottom). Leaves blending and the scissor test off and its own vertex array bound.
  void Draw(GLuint samples, int width, int height, int left, int bottom) const;

 private:
  GLuint id = glCreateProgram();
  GlVertexArray noVertices;
  GLint offsetUniform = -1;
  GLint countUniform = -1;
};

}  // namespace Vusk
