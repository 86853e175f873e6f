// A graphic whose subclass computes its own triangles.
#pragma once

#include "platform/scene/graphic.hpp"
#include "platform/scene/mesh.hpp"

namespace Vusk {

class MeshGraphic : public Graphic {
 public:
  /// Has the mesh rebuilt before it is next drawn. A change of colour or rectangle does so by itself.
  void MarkDirty() { dirty = true; }
  /// Up to date.
  const Mesh& GetMesh();
  void Paint(Painter& painter) override;

 protected:
  /// Fills an empty mesh for the node's local rectangle. The graphic's colour is not applied afterwards.
  virtual void PopulateMesh(Mesh& mesh, const Rect& rect) = 0;
  void OnColorChange() override { MarkDirty(); }

 private:
  Mesh built;
  Rect builtRect;
  bool dirty = true;
};

}  // namespace Vusk
