// One frame as triangles, ready for any back end. Positions are screen pixels, y up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/geometry.hpp"
#include "platform/scene/texture.hpp"

namespace Vusk {

struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  Color color;  ///< Not premultiplied; multiplies the texture.

  bool operator==(const DrawVertex&) const = default;
};

/// A run of indices that share a texture and a clip. Triangles come in either winding.
struct DrawBatch {
  TexturePtr texture;  ///< Null for plain colour.
  Rect clip;           ///< Within the screen; not rounded to whole pixels.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;

  bool operator==(const DrawBatch&) const = default;
};

/// The indices that one graphic painted (itself, or its shadow or one copy of its outline): the unit in which a back
/// end that draws only what changed compares one frame with the last.
struct DrawPiece {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;

  bool operator==(const DrawPiece&) const = default;
};

/// Batches are drawn in order, each blended over those before it.
struct DrawList {
  Vec2 screenSize;
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawBatch> batches;
  /// In drawing order; together they hold every index once.
  std::vector<DrawPiece> pieces;

  bool operator==(const DrawList&) const = default;
};

}  // namespace Vusk
