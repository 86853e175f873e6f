#include "platform/desktop/graphics/renderer.hpp"

#include <algorithm>
#include <array>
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

PixelArea ClipArea(const Rect& clip, Vec2 scale) {
  const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
  const Vec2 min = clip.Min() * scale;
  const Vec2 max = clip.Max() * scale;
  return {whole(min.x), whole(min.y), std::max(0, whole(max.x) - whole(min.x)),
          std::max(0, whole(max.y) - whole(min.y))};
}

PixelArea Intersection(const PixelArea& a, const PixelArea& b) {
  const int left = std::max(a.left, b.left);
  const int bottom = std::max(a.bottom, b.bottom);
  return {left, bottom, std::max(0, std::min(a.Right(), b.Right()) - left),
          std::max(0, std::min(a.Top(), b.Top()) - bottom)};
}

}  // namespace

Renderer::Renderer(const ProgramCache& programs) : program(programs), programCache(programs), resolver(programs) {
  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
  DescribeAttribute(ShaderProgram::Position, 2, offsetof(DrawVertex, position));
  DescribeAttribute(ShaderProgram::Uv, 2, offsetof(DrawVertex, uv));
  DescribeAttribute(ShaderProgram::Tint, 4, offsetof(DrawVertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Vec2 Renderer::Prepare(const DrawList& frame, const RenderTarget& target) {
  glBindVertexArray(layout.Id());  // Resolving samples binds its own and turns blending off.
  glEnable(GL_BLEND);
  glClearColor(Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
  if (frame.screenSize.x <= 0 || frame.screenSize.y <= 0) {
    return {};
  }
  Upload(GL_ARRAY_BUFFER, frame.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, frame.indices);
  inUse = nullptr;
  UseProgram(program, frame.screenSize);
  const Vec2 targetSize = target.Size();
  return {targetSize.x / frame.screenSize.x, targetSize.y / frame.screenSize.y};
}

void Renderer::Draw(const DrawList& frame, const RenderTarget& target, const Damage& damage) {
  Draw(frame, target, damage, 0);
}

void Renderer::Draw(const DrawList& frame, const RenderTarget& target, const Damage& damage, std::uint32_t underlaid) {
  target.Begin();
  const Vec2 scale = Prepare(frame, target);
  const bool drawable = scale != Vec2();
  const auto everything = static_cast<std::uint32_t>(frame.indices.size());
  if (damage.whole) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    if (drawable) {
      DrawBatches(frame, scale, nullptr, {}, 0, everything);
    }
  } else {
    // What each batch can touch: one that lies beside an area is not drawn for it.
    std::vector<PixelArea> reach;
    reach.reserve(frame.batches.size());
    for (std::size_t at = 0; at < frame.batches.size(); ++at) {
      const bool known = at < damage.batchBounds.size();
      reach.push_back(known ? CoveringPixels(damage.batchBounds[at], scale, target.Size()) : PixelArea{});
    }
    for (const PixelArea& area : damage.areas) {
      const bool stale = std::ranges::any_of(
          damage.underlayStale, [&](const PixelArea& part) { return Intersection(part, area).Pixels() > 0; });
      if (underlaid > 0 && !stale) {
        target.LayUnderlay(area);
      } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.left, area.bottom, area.width, area.height);
        glClear(GL_COLOR_BUFFER_BIT);
      }
      if (underlaid > 0 && stale) {
        // What the underlay should hold here is drawn as a frame without it draws it, and kept; then the rest.
        if (drawable) {
          DrawBatches(frame, scale, &area, reach, 0, underlaid);
        }
        target.MendUnderlay(area);
      }
      if (drawable) {
        DrawArea(frame, scale, area, reach, damage, underlaid);
      }
    }
  }
  glDisable(GL_SCISSOR_TEST);
  textures.Prune();
}

void Renderer::DrawArea(const DrawList& frame, Vec2 scale, const PixelArea& area, std::span<const PixelArea> reach,
                        const Damage& damage, std::uint32_t from) {
  const auto everything = static_cast<std::uint32_t>(frame.indices.size());
  const auto inside = std::ranges::find_if(damage.covered, [&](const Damage::Covered& covered) {
    return Intersection(covered.pixels, area) == covered.pixels;
  });
  const std::uint32_t first = inside != damage.covered.end() ? std::max(inside->firstIndex, from) : everything;
  if (inside == damage.covered.end() || first >= inside->endIndex) {
    DrawBatches(frame, scale, &area, reach, from, everything);
    return;
  }
  // The opaque pieces are drawn only around the pixels that a later opaque piece covers. Drawn again where the
  // rectangles around them overlap, they leave what they leave once. What a rectangle spills past its left and bottom
  // edges, though, is drawn only by the triangles that reach into it, and may leave an earlier piece where a later one
  // lies: each rectangle is drawn before those it spills into, which draw those pixels again whole. So the one on the
  // right comes first, and the one above stops where it begins, rather than a pixel past it.
  const PixelArea& covered = inside->pixels;
  DrawBatches(frame, scale, &area, reach, from, first);
  const bool right = covered.Right() < area.Right();
  const std::array<PixelArea, 4> around{{
      {covered.Right(), area.bottom, area.Right() - covered.Right(), area.height},
      {area.left, covered.Top(), covered.Right() - area.left - (right ? 1 : 0), area.Top() - covered.Top()},
      {covered.left, area.bottom, covered.width, covered.bottom - area.bottom},
      {area.left, area.bottom, covered.left - area.left, covered.Top() - area.bottom},
  }};
  for (const PixelArea& part : around) {
    if (part.width > 0 && part.height > 0) {
      DrawBatches(frame, scale, &part, reach, first, inside->endIndex);
    }
  }
  DrawBatches(frame, scale, &area, reach, inside->endIndex, everything);
}

void Renderer::DrawUnderlay(const DrawList& frame, const RenderTarget& target, std::uint32_t upTo) {
  target.BeginUnderlay();
  const Vec2 scale = Prepare(frame, target);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  if (scale != Vec2()) {
    DrawBatches(frame, scale, nullptr, {}, 0, upTo);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Draw(const DrawList& frame, const RenderTarget& target) {
  Draw(frame, target, {.whole = true});
}

std::string Renderer::RenderPng(const DrawList& frame, int width, int height) {
  const RenderTarget target(resolver, width, height);
  Draw(frame, target);
  return EncodePng(Texture("Capture", width, height, PixelFormat::Rgba, target.ReadPixels()));
}

void Renderer::UseProgram(const ShaderProgram& wanted, Vec2 screenSize) {
  if (inUse != &wanted) {
    wanted.Use(screenSize);
    inUse = &wanted;
  }
}

void Renderer::DrawBatches(const DrawList& frame, Vec2 scale, const PixelArea* area, std::span<const PixelArea> reach,
                           std::uint32_t from, std::uint32_t upTo) {
  // A driver may let multisampled drawing spill half a pixel past the left and bottom edges of the scissor rectangle,
  // as the software one here does; a whole frame spills so at the edges of its batches' clips. So that the pixels of
  // an area come out as in a whole frame, each batch is drawn within its clip and the area with one pixel more to its
  // right and top: a clip that begins just past the area then spills into it as it does in a whole frame. What is
  // drawn or spilt around the area is never averaged into the picture before that pixel is drawn again, and no two
  // areas of a frame meet, so it never reaches another area.
  const PixelArea reachable =
      area != nullptr ? PixelArea{area->left, area->bottom, area->width + 1, area->height + 1} : PixelArea{};
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t at = 0; at < frame.batches.size(); ++at) {
    const DrawBatch& batch = frame.batches[at];
    // Drawing a batch's indices in two draws gives what one draw of them gives: each triangle is blended over those
    // before it in the same order.
    const std::uint32_t first = std::max(batch.firstIndex, from);
    const std::uint32_t end = std::min(batch.firstIndex + batch.indexCount, upTo);
    if (first >= end) {
      continue;
    }
    PixelArea clip = ClipArea(batch.clip, scale);
    if (area != nullptr) {
      clip = Intersection(clip, reachable);
      if (at >= reach.size() || Intersection(reach[at], reachable).Pixels() == 0 || clip.Pixels() == 0) {
        continue;
      }
    }
    if (area != nullptr && !batch.texture) {
      if (!plain) {
        plain.emplace(programCache, ShaderProgram::Kind::Plain);
      }
      UseProgram(*plain, frame.screenSize);
    } else {
      UseProgram(program, frame.screenSize);
      textures.Bind(batch.texture ? batch.texture : blank);
    }
    glScissor(clip.left, clip.bottom, clip.width, clip.height);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
  }
}

}  // namespace Vusk
