// Scrolls a content node up and down inside a viewport, by drag with inertia or by wheel, and stops at both ends.
#pragma once

#include "platform/scene/node.hpp"

namespace Vusk {

/// The content is a child of the viewport. The viewport needs a RectMask to clip, and a raycast target to be dragged
/// where the content has none.
class ScrollView final : public Behaviour {
 public:
  ScrollView(Ref<Node> viewportNode, Ref<Node> contentNode);

  /// Canvas units for a notch of the wheel.
  float sensitivity = 24;

  const Ref<Node>& Viewport() const { return viewport; }
  const Ref<Node>& Content() const { return content; }

  /// 1 at the top, 0 at the bottom; 1 when everything fits. Both bring the layout up to date first.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float value);
  void StopMovement() { velocity = 0; }

 private:
  void LateUpdate(const FrameTime& time) override;
  void OnDisable() override;
  bool TakesDrag(Vec2 /*travel*/) const override { return true; }
  void OnTouchWithin() override { StopMovement(); }
  void OnDragStart(Vec2 position) override;
  void OnDrag(Vec2 position) override;
  void OnDragEnd() override { dragging = false; }
  bool OnWheel(float notches) override;

  /// How far the content's top lies above the viewport's.
  float Offset() const;
  float MaxOffset() const;
  /// Returns whether the offset was within the range.
  bool ScrollTo(float offset);

  Ref<Node> viewport;
  Ref<Node> content;
  float velocity = 0;
  float pointerY = 0;
  float draggedThisFrame = 0;
  bool dragging = false;
};

}  // namespace Vusk
