#include "platform/widgets/scroll_view.hpp"

#include <utility>

#include "platform/scene/scene.hpp"

namespace Vusk {
namespace {

/// The share of its speed that a released content keeps after a second.
constexpr float SpeedKeptPerSecond = 0.135F;
/// In canvas units a second.
constexpr float RestingSpeed = 1;
/// How quickly the measured speed follows the finger, per second.
constexpr float SpeedTracking = 10;
/// Less than this is rounding, not a scroll.
constexpr float Tolerance = 1e-3F;

}  // namespace

ScrollView::ScrollView(Ref<Node> viewportNode, Ref<Node> contentNode)
    : viewport(std::move(viewportNode)), content(std::move(contentNode)) {}

float ScrollView::Offset() const {
  return content->LocalPosition().y + content->LocalRect().Top() - viewport->LocalRect().Top();
}

float ScrollView::MaxOffset() const {
  return std::max(0.0F, content->Height() - viewport->Height());
}

bool ScrollView::ScrollTo(float offset) {
  const float held = Clamp(offset, 0, MaxOffset());
  if (const float change = held - Offset(); std::abs(change) > Tolerance) {
    content->SetPosition(content->Position() + Vec2(0, change));
  }
  return held == offset;
}

float ScrollView::NormalizedPosition() const {
  GetScene().UpdateLayout();
  return 1 - InverseLerp(0, MaxOffset(), Offset());
}

void ScrollView::SetNormalizedPosition(float value) {
  GetScene().UpdateLayout();
  ScrollTo((1 - value) * MaxOffset());
}

void ScrollView::LateUpdate(const FrameTime& time) {
  if (!viewport || !content) {
    return;
  }
  // Content that was refilled this frame must not be clamped by its old height.
  GetScene().UpdateLayout();
  const float dragged = std::exchange(draggedThisFrame, 0);
  if (!dragging) {
    velocity *= std::pow(SpeedKeptPerSecond, time.delta);
  } else if (time.delta > 0) {
    velocity = Lerp(velocity, dragged / time.delta, time.delta * SpeedTracking);
  }
  const bool inRange = ScrollTo(Offset() + (dragging ? 0 : velocity * time.delta));
  if (!dragging && (!inRange || std::abs(velocity) < RestingSpeed)) {
    StopMovement();
  }
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

void ScrollView::OnDragStart(Vec2 position) {
  dragging = true;
  pointerY = viewport->ToLocal(position).y;
}

void ScrollView::OnDrag(Vec2 position) {
  const float y = viewport->ToLocal(position).y;
  const float before = Offset();
  ScrollTo(before + y - std::exchange(pointerY, y));
  draggedThisFrame += Offset() - before;
}

bool ScrollView::OnWheel(float notches) {
  StopMovement();
  ScrollTo(Offset() - notches * sensitivity);
  return MaxOffset() > 0;
}

}  // namespace Vusk
