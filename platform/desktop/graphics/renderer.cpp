#include "platform/desktop/graphics/renderer.hpp"

#include <cstddef>

#include "platform/desktop/graphics/png.hpp"

namespace Vusk {

namespace {

/// Shows only where the interface draws nothing.
constexpr Color Backdrop{0.96F, 0.95F, 0.93F};

const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(ShaderProgram::Attribute attribute, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), BufferOffset(offset));
}

template <class T>
void Upload(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void ClipTo(const Rect& clip, Vec2 scale) {
  const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
  const Vec2 min = clip.Min() * scale;
  const Vec2 max = clip.Max() * scale;
  glScissor(whole(min.x), whole(min.y), std::max(0, whole(max.x) - whole(min.x)),
            std::max(0, whole(max.y) - whole(min.y)));
}

}  // namespace

Renderer::Renderer(const ProgramCache& programs) : program(programs), resolver(programs) {
  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
  DescribeAttribute(ShaderProgram::Position, 2, offsetof(DrawVertex, position));
  DescribeAttribute(ShaderProgram::Uv, 2, offsetof(DrawVertex, uv));
  DescribeAttribute(ShaderProgram::Tint, 4, offsetof(DrawVertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Draw(const DrawList& frame, const RenderTarget& target) {
  target.Begin();
  glBindVertexArray(layout.Id());  // Resolving samples binds its own and turns blending off.
  glEnable(GL_BLEND);
  glClearColor(Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (frame.screenSize.x > 0 && frame.screenSize.y > 0) {
    DrawBatches(frame, target.Size());
  }
  textures.Prune();
}

std::string Renderer::RenderPng(const DrawList& frame, int width, int height) {
  const RenderTarget target(resolver, width, height);
  Draw(frame, target);
  return EncodePng(Texture("Capture", width, height, PixelFormat::Rgba, target.ReadPixels()));
}

void Renderer::DrawBatches(const DrawList& frame, Vec2 targetSize) {
  const Vec2 scale{targetSize.x / frame.screenSize.x, targetSize.y / frame.screenSize.y};
  Upload(GL_ARRAY_BUFFER, frame.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, frame.indices);
  glEnable(GL_SCISSOR_TEST);
  program.Use(frame.screenSize);
  for (const DrawBatch& batch : frame.batches) {
    textures.Bind(batch.texture ? batch.texture : blank);
    ClipTo(batch.clip, scale);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Vusk
