#include "platform/desktop/graphics/shader_program.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vusk {

namespace {

constexpr const char* VertexSource = R"(#version 330 core
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
noperspective out vec2 pixelUv;
noperspective out vec4 pixelTint;
void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  pixelUv = uv;
  pixelTint = tint;
})";

// An edge pixel is shaded at its centre, which may lie outside the triangle, so the tint needs clamping. An alpha of
// one at every corner stays one however a driver interpolates it, so that an opaque shape replaces what lies beneath it
// exactly: a frame drawn in part leaves out what such a shape hides.
constexpr const char* FragmentSource = R"(#version 330 core
uniform sampler2D picture;
noperspective in vec2 pixelUv;
noperspective in vec4 pixelTint;
out vec4 colour;
void main() {
  vec4 tint = clamp(pixelTint, 0.0, 1.0);
  tint.a = tint.a > 0.99999 ? 1.0 : tint.a;
  colour = vec4(tint.rgb * tint.a, tint.a) * texture(picture, pixelUv);
})";

constexpr const char* PlainFragmentSource = R"(#version 330 core
noperspective in vec4 pixelTint;
out vec4 colour;
void main() {
  vec4 tint = clamp(pixelTint, 0.0, 1.0);
  tint.a = tint.a > 0.99999 ? 1.0 : tint.a;
  colour = vec4(tint.rgb * tint.a, tint.a);
})";

}  // namespace

void LinkShaders(GLuint program, const char* vertexSource, const char* fragmentSource) {
  const std::array<std::pair<GLenum, const char*>, 2> stages{
      {{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}};
  for (const auto& [stage, source] : stages) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 512> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("the shaders did not build: ") + message.data());
  }
}

ShaderProgram::ShaderProgram(const ProgramCache& programs, Kind kind) {
  programs.Link(id, VertexSource, kind == Kind::Textured ? FragmentSource : PlainFragmentSource);
  screenSizeUniform = glGetUniformLocation(id, "screenSize");
}

void ShaderProgram::Use(Vec2 screenSize) const {
  glUseProgram(id);
  glUniform2f(screenSizeUniform, screenSize.x, screenSize.y);
}

}  // namespace Vusk
