/*
 * Walks the node tree depth first and fills a draw list with vertices, indices, batches and
 * pieces. Each node hands its children a copy of the transform, clip and opacity it has gathered.
 * Before a graphic paints, these are copied into the painter's fields, where AddMesh, AddRect and
 * SnapToPixel find them when the graphic calls back. Those fields therefore hold good only while
 * that graphic is painting. Paint order is tree order: a parent before its children, and a later
 * sibling over an earlier one.
 */
#include "platform/scene/painter.hpp"

#include "platform/scene/canvas_group.hpp"
#include "platform/scene/mesh.hpp"
#include "platform/scene/rect_mask.hpp"
#include "platform/scene/scene.hpp"

namespace Vusk {
namespace {

/// How far, in canvas units, a graphic may paint beyond its rectangle and still be seen at the edge of a mask.
constexpr float Overhang = 48;
constexpr float ScaleTolerance = 1e-3F;

}  // namespace

void Painter::PaintScene(const Node& root) {
  list.screenSize = root.Size();
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  list.pieces.clear();
  for (const auto& canvas : root.OwnedChildren()) {
    pixelsPerUnit = canvas->Scale().x;
    PaintNode(*canvas, {.clip = root.LocalRect()});
  }
}

// The context is taken by value, so what this node changes reaches its descendants but not its
// siblings.
void Painter::PaintNode(const Node& node, Context context) {
  if (const CanvasGroup* group = IfEnabled(node.roles.canvasGroup)) {
    context.alpha *= Clamp01(group->alpha);
  }
  if (!node.IsActive() || context.alpha <= 0 || context.clip.IsEmpty()) {
    return;
  }
  context.world = context.world * node.LocalTransform();
  // Only the node's own graphic is skipped when scrolled away. Its children are still visited,
  // since they may lie outside its rectangle.
  if (Graphic* graphic = IfEnabled(node.roles.graphic); graphic != nullptr && !IsScrolledAway(node, context)) {
    node.GetScene().Guarded(node, [&] { PaintGraphic(*graphic, context); });
  }
  // The clip narrows after the node's own graphic was painted, so a mask cuts what is below it and
  // not itself.
  if (IfEnabled(node.roles.mask) != nullptr) {
    context.clip = context.clip.Intersection(context.world.Bounds(node.LocalRect()));
    context.masked = true;
  }
  for (const auto& child : node.OwnedChildren()) {
    PaintNode(*child, context);
  }
}

// Without a mask above, nothing is skipped. The bounds are in pixels, so the margin is scaled: at
// 2 pixels per unit it is 96.
bool Painter::IsScrolledAway(const Node& node, const Context& context) const {
  return context.masked &&
         !context.world.Bounds(node.LocalRect()).Widened(Overhang * pixelsPerUnit).Overlaps(context.clip);
}

// The shadow is painted first, then four outline copies, one to each diagonal, and the graphic
// itself last so that it lies on top. Each copy runs the graphic's whole Paint again.
void Painter::PaintGraphic(Graphic& graphic, const Context& context) {
  clip = context.clip;
  silhouette = true;
  if (const auto& shadow = graphic.GetShadow()) {
    PaintCopy(graphic, context, shadow->color, shadow->offset);
  }
  if (const auto& outline = graphic.GetOutline()) {
    for (const Vec2 mirror : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
      PaintCopy(graphic, context, outline->color, outline->offset * mirror);
    }
  }
  silhouette = false;
  PaintCopy(graphic, context, Color::White, {});
}

void Painter::PaintCopy(Graphic& graphic, const Context& context, Color color, Vec2 offset) {
  world = context.world;
  // The offset goes through the node's transform, so it turns and scales with the node.
  world.origin = world.Point(offset);
  multiplier = color * graphic.Tint() * Color::White.WithAlpha(context.alpha);
  const auto first = static_cast<std::uint32_t>(list.indices.size());
  try {
    graphic.Paint(*this);
  } catch (...) {
    EndPiece(first);  // What it painted before it failed is drawn, so it must be counted.
    throw;
  }
  EndPiece(first);
}

void Painter::EndPiece(std::uint32_t firstIndex) {
  if (const auto count = static_cast<std::uint32_t>(list.indices.size()) - firstIndex; count > 0) {
    list.pieces.push_back({firstIndex, count});
  }
}

// In a silhouette the painted colour gives way to white, so the multiplier alone sets the hue
// while the painted alpha still counts.
Color Painter::Shade(Color color) const {
  return (silhouette ? Color::White.WithAlpha(color.a) : color) * multiplier;
}

// Must run before the vertices and indices are appended, because it reads both list sizes as
// starting points. Only the last batch may be extended: joining an earlier one would change the
// paint order.
std::uint32_t Painter::ExtendBatch(const TexturePtr& texture, std::size_t indexCount) {
  if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != clip) {
    list.batches.push_back({texture, clip, static_cast<std::uint32_t>(list.indices.size())});
  }
  list.batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
  return static_cast<std::uint32_t>(list.vertices.size());
}

void Painter::AddMesh(const Mesh& mesh) {
  if (mesh.indices.empty()) {
    return;
  }
  const std::uint32_t first = ExtendBatch(nullptr, mesh.indices.size());
  const auto vertices = list.vertices.insert(list.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  for (DrawVertex& vertex : std::span(vertices, mesh.vertices.size())) {
    vertex.position = world.Point(vertex.position);
    vertex.color = Shade(vertex.color);
  }
  const auto indices = list.indices.insert(list.indices.end(), mesh.indices.begin(), mesh.indices.end());
  // A mesh counts its vertices from zero. With 100 vertices already in the list, its index 2
  // becomes 102.
  for (std::uint32_t& index : std::span(indices, mesh.indices.size())) {
    index += first;
  }
}

void Painter::AddRect(const Rect& rect, Color color, const TexturePtr& texture, const Rect& uv) {
  const Color shaded = Shade(color);
  if (shaded.a <= 0) {
    return;
  }
  const std::uint32_t first = ExtendBatch(texture, 6);
  // The corners go from the minimum up, across and down, so the two triangles 0-1-2 and 0-2-3
  // share the diagonal.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    list.vertices.push_back({world.Point(rect.Min() + rect.Size() * corner), uv.Min() + uv.Size() * corner, shaded});
  }
  list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
  if (Distance(world.right, {pixelsPerUnit, 0}) > ScaleTolerance ||
      Distance(world.up, {0, pixelsPerUnit}) > ScaleTolerance) {
    return point;
  }
  // Rounds in pixels and carries the difference back into local units. At 2 pixels per unit, pixel
  // 10.6 goes to 11 and the point moves by 0.2. One division is enough because both axes were just
  // found to have that scale.
  const Vec2 pixel = world.Point(point);
  return point + (Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel) / pixelsPerUnit;
}

}  // namespace Vusk
