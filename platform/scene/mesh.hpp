// Coloured triangles of either winding, in a node's local space.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/draw_list.hpp"

namespace Vusk {

struct Mesh {
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

  void Clear();
  /// Returns the vertex's index.
  int AddVertex(Vec2 position, Color color, Vec2 uv = {});
  /// The vertices must exist by the time the mesh is drawn.
  void AddTriangle(int a, int b, int c);
  /// Four new vertices in order around the quad, and its two triangles.
  void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
  void AddRect(const Rect& rect, Color color);
};

}  // namespace Vusk
