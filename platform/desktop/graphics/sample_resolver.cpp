#include "platform/desktop/graphics/sample_resolver.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace Vusk {

namespace {

/// One triangle that covers the whole viewport.
constexpr const char* VertexSource = R"(#version 330 core
void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

// The samples are summed in order and then divided, as the driver's own copy does, so that no pixel differs. Their
// number is written in, which lets a driver unroll the loop.
constexpr const char* AveragingSource = R"(
uniform sampler2DMS samples;
uniform ivec2 offset;
out vec4 colour;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy) - offset;
  vec4 sum = vec4(0.0);
  for (int sample = 0; sample < count; ++sample) {
    sum += texelFetch(samples, at, sample);
  }
  colour = sum / float(count);
})";

constexpr GLint WantedSamples = 8;

}  // namespace

int SampleResolver::Samples() {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return std::clamp(most, 1, WantedSamples);
}

SampleResolver::SampleResolver(const ProgramCache& programs) : count(Samples()) {
  const std::string averaging = fmt::format("#version 330 core\nconst int count = {};{}", count, AveragingSource);
  programs.Link(id, VertexSource, averaging.c_str());
  offsetUniform = glGetUniformLocation(id, "offset");
}

void SampleResolver::Average(GLuint samples, int width, int height, int left, int bottom, const PixelArea& area) const {
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, samples);
  glDisable(GL_BLEND);
  if (area == PixelArea{0, 0, width, height}) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(left + area.left, bottom + area.bottom, area.width, area.height);
  }
  glViewport(left, bottom, width, height);
  glUseProgram(id);
  glUniform2i(offsetUniform, left, bottom);
  glBindVertexArray(noVertices.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Vusk
