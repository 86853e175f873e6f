// A burst of eight forked bolts that grow from the node's pivot. The same time always gives the same picture.
#pragma once

#include "platform/widgets/mesh_graphic.hpp"

namespace Vusk::UI {

class CelestialLightningGraphic final : public MeshGraphic {
 public:
  /// `size` is how far the tips reach, `elapsed` the seconds since the burst began.
  void Draw(float size, float elapsed, float alpha);

 private:
  void PopulateMesh(Mesh& mesh, const Rect& rect) override;
  void AddBolt(Mesh& mesh, int bolt, float halfWidth, Color tint) const;
  Vec2 Point(int bolt, int step) const;

  float radius = 0;
  float time = 0;
  float opacity = 0;
};

}  // namespace Vusk::UI
