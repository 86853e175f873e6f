// A linked pair of shaders that draws the vertices of a draw list.
#pragma once

#include "platform/desktop/graphics/gl.hpp"
#include "platform/desktop/graphics/program_cache.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk {

/// Compiles the two shaders and links them into the program. Throws std::runtime_error with the driver's message.
void LinkShaders(GLuint program, const char* vertexSource, const char* fragmentSource);

class ShaderProgram {
 public:
  enum Attribute : GLuint { Position, Uv, Tint };
  /// What the fragments are: the tint times the picture sampled, or the tint alone, which costs a software driver
  /// less at each pixel and gives what the first gives with a picture of full coverage.
  enum class Kind { Textured, Plain };

  /// Throws std::runtime_error with the driver's message.
  explicit ShaderProgram(const ProgramCache& programs, Kind kind = Kind::Textured);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram() { glDeleteProgram(id); }

  void Use(Vec2 screenSize) const;

 private:
  GLuint id = glCreateProgram();
  GLint screenSizeUniform = -1;
};

}  // namespace Vusk
