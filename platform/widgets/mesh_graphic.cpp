/*
 * GetMesh builds the triangles only when marked dirty or when the node's rectangle has changed,
 * and Paint draws what it returns.
 */
#include "platform/widgets/mesh_graphic.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/scene/painter.hpp"

namespace Vusk {

const Mesh& MeshGraphic::GetMesh() {
  const Rect rect = GetNode().LocalRect();
  if (dirty || rect != builtRect) {
    // Cleared before building, so after a failure the mesh stays empty and is not retried until
    // the next change.
    dirty = false;
    builtRect = rect;
    // Built aside, so that a mesh that fails half-way is never drawn.
    Mesh mesh = std::exchange(built, {});
    mesh.Clear();
    PopulateMesh(mesh, rect);
    if (!mesh.indices.empty() && std::ranges::max(mesh.indices) >= mesh.vertices.size()) {
      throw std::out_of_range("A triangle names a vertex that the mesh lacks.");
    }
    built = std::move(mesh);
  }
  return built;
}

void MeshGraphic::Paint(Painter& painter) {
  painter.AddMesh(GetMesh());
}

}  // namespace Vusk
