// OpenGL's declarations, and ownership of its objects.
#pragma once

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace Vusk {

// `Generate` and `Delete` are called with a count of one and the address of the name, so the
// OpenGL context must be current both when the object is made and when it is destroyed.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &id); }
  // A copy would delete the same name twice; with these declared there is no move either.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &id); }

  [[nodiscard]] GLuint Id() const { return id; }

 private:
  GLuint id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace Vusk
