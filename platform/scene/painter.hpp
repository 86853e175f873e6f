// Walks the tree and turns what its graphics paint into a draw list.
#pragma once

#include <cstdint>

#include "platform/scene/draw_list.hpp"
#include "platform/scene/graphic.hpp"

namespace Vusk {

class GlyphAtlas;
struct Mesh;

class Painter {
 public:
  Painter(DrawList& target, GlyphAtlas& glyphs) : list(target), atlas(glyphs) {}

  /// Replaces the list with the picture of the canvases below a scene's root.
  void PaintScene(const Node& root);

  // For the graphic that is being painted; positions are in its node's local space.

  void AddMesh(const Mesh& mesh);
  void AddRect(const Rect& rect, Color color, const TexturePtr& texture = nullptr, const Rect& uv = {});
  /// The point moved onto a pixel corner, unless the node is scaled or turned and no such move would sharpen it.
  Vec2 SnapToPixel(Vec2 point) const;
  /// The scale of the canvas, whatever the node's own.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  GlyphAtlas& Atlas() const { return atlas; }

 private:
  /// What a node inherits.
  struct Context {
    Transform world;
    Rect clip;
    float alpha = 1;
    bool masked = false;
  };

  void PaintNode(const Node& node, Context context);
  bool IsScrolledAway(const Node& node, const Context& context) const;
  void PaintGraphic(Graphic& graphic, const Context& context);
  void PaintCopy(Graphic& graphic, const Context& context, Color color, Vec2 offset);
  /// Records the indices painted since `firstIndex` as one piece.
  void EndPiece(std::uint32_t firstIndex);
  Color Shade(Color color) const;
  /// Counts more indices into the last batch, or into a new one. Returns the number of the next vertex.
  std::uint32_t ExtendBatch(const TexturePtr& texture, std::size_t indexCount);

  DrawList& list;
  GlyphAtlas& atlas;
  float pixelsPerUnit = 1;
  Transform world;
  Rect clip;
  Color multiplier;
  bool silhouette = false;  ///< Only the alpha of what is painted counts.
};

}  // namespace Vusk
