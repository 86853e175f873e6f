/*
 * Appends shapes to a shared list of vertices and to the indices that refer to them.
 */
#include "platform/scene/mesh.hpp"

namespace Vusk {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

int Mesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
  vertices.push_back({position, uv, color});
  return VertexCount() - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  for (const int index : {a, b, c}) {
    indices.push_back(static_cast<std::uint32_t>(index));
  }
}

void Mesh::AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
  // Taken before the corners are added, so quads can follow other shapes: after 8 vertices, the
  // triangles are 8, 9, 10 and 8, 10, 11.
  const int first = VertexCount();
  for (const Vec2 corner : {a, b, c, d}) {
    AddVertex(corner, color);
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void Mesh::AddRect(const Rect& rect, Color color) {
  AddQuad(rect.Min(), {rect.Left(), rect.Top()}, rect.Max(), {rect.Right(), rect.Bottom()}, color);
}

}  // namespace Vusk
