// A node's rectangle and its conversions between spaces.
#include "platform/scene/node.hpp"

namespace Vusk {

// Only the anchors and the size they yield change here. sizeDelta and position stay, and from now
// on are measured from the new anchors.
Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  RefreshSize();
  return *this;
}

Node& Node::SetPivot(Vec2 value) {
  if (pivot != value) {
    pivot = value;
    MarkLayoutDirty();
  }
  return *this;
}

Node& Node::SetPosition(Vec2 value) {
  position = value;
  return *this;
}

Node& Node::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  RefreshSize();
  return *this;
}

// The offsets run from the anchors' own corners to the rectangle's. With a pivot of 0.5, a min of
// 10 and a max of -10 give position 0 and sizeDelta -20. The pivot is read once, so it must be set
// before this call.
Node& Node::SetOffsets(Vec2 min, Vec2 max) {
  position = min + (max - min) * pivot;
  return SetSizeDelta(max - min);
}

// Solves RefreshSize for sizeDelta: under a parent 400 wide with anchors at 0 and 1, a width of
// 300 stores -100.
Node& Node::SetSize(Vec2 value) {
  return SetSizeDelta(value - ParentSize() * (anchorMax - anchorMin));
}

Node& Node::SetExtent(Axis axis, float value) {
  Vec2 delta = sizeDelta;
  delta[axis] = value - (ParentSize() * (anchorMax - anchorMin))[axis];
  return SetSizeDelta(delta);
}

Node& Node::SetScale(Vec2 value) {
  scale = value;
  return *this;
}

Node& Node::SetRotation(float degrees) {
  rotation = degrees;
  return *this;
}

// A child's size depends on its parent only through the parent's size, so the walk can stop where
// the size stays the same.
void Node::RefreshSize() {
  const Vec2 newSize = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
  if (newSize == size) {
    return;
  }
  size = newSize;
  MarkLayoutDirty();
  for (const auto& child : children) {
    child->RefreshSize();
  }
}

Vec2 Node::ParentSize() const {
  return parent != nullptr ? parent->size : Vec2();
}

// The point, in the parent's space, from which position is measured. For a parent 400 wide with
// pivot 0.5, anchors 0 to 1 and an own pivot of 0, x is 400 * (0 - 0.5) = -200, the parent's left
// edge.
Vec2 Node::AnchorReference() const {
  return parent != nullptr ? parent->size * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2();
}

Vec2 Node::LocalPosition() const {
  return AnchorReference() + position;
}

Node& Node::SetLocalPosition(Vec2 value) {
  return SetPosition(value - AnchorReference());
}

Node& Node::SetWorldPosition(Vec2 value) {
  return SetLocalPosition(parent != nullptr ? parent->ToLocal(value) : value);
}

Transform Node::LocalTransform() const {
  const Vec2 right = rotation == 0 ? Vec2(1, 0) : Vec2::FromAngle(Radians(rotation));
  return {right * scale.x, right.Perpendicular() * scale.y, LocalPosition()};
}

Transform Node::WorldTransform() const {
  return parent != nullptr ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

// A transform without an inverse, as under a scale of zero, yields the origin.
Vec2 Node::ToLocal(Vec2 world) const {
  const std::optional<Transform> inverse = WorldTransform().Inverse();
  return inverse ? inverse->Point(world) : Vec2();
}

std::array<Vec2, 4> Node::WorldCorners() const {
  const Transform world = WorldTransform();
  const Rect rect = LocalRect();
  return {world.Point(rect.Min()), world.Point({rect.Left(), rect.Top()}), world.Point(rect.Max()),
          world.Point({rect.Right(), rect.Bottom()})};
}

Rect Node::BoundsIn(const Ref<Node>& other) const {
  const std::optional<Transform> inverse = other->WorldTransform().Inverse();
  return inverse ? (*inverse * WorldTransform()).Bounds(LocalRect()) : Rect();
}

}  // namespace Vusk
