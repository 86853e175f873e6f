// The paved floor of the arena, in perspective, with its three lanes.
#pragma once

#include "platform/widgets/mesh_graphic.hpp"

namespace Vusk::UI {

/// Scales with its rectangle, and ignores its own colour.
class CupArenaGraphic final : public MeshGraphic {
 private:
  void PopulateMesh(Mesh& mesh, const Rect& rect) override;
};

}  // namespace Vusk::UI
