/*
 * Places rectangles by chaining setters on their node. Layout wishes gather on one layout element
 * per node, so a width, a height and a flex set in turn add up.
 */
#include "ui/placement.hpp"

#include <cmath>

namespace Vusk::UI {

Node& Stretch(const Ref<Node>& rect, float inset) {
  // Offsets count from the anchors, so the top right one is negative to move inwards.
  return rect->SetAnchors(Anchor::BottomLeft, Anchor::TopRight).SetOffsets({inset, inset}, {-inset, -inset});
}

Node& Centre(const Ref<Node>& rect, float width, float height, Vec2 position) {
  return Pin(rect, Anchor::Middle, {width, height}, position);
}

Node& Pin(const Ref<Node>& rect, Vec2 anchor, Vec2 size, Vec2 position) {
  return rect->SetAnchor(anchor).SetPivot(Anchor::Middle).SetSizeDelta(size).SetPosition(position);
}

Node& TopLabel(const Ref<Node>& rect, float top, float height) {
  // Offsets from the top edge run downwards as negatives: top 14 and height 18 give -32 to -14.
  return rect->SetAnchors(Anchor::TopLeft, Anchor::TopRight)
      .SetPivot(Anchor::Top)
      .SetOffsets({0, -top - height}, {0, -top});
}

Node& InsetSides(const Ref<Node>& rect, float left, float right) {
  return rect->SetOffsets({left, rect->OffsetMin().y}, {-right, rect->OffsetMax().y});
}

LayoutElement& Element(const Ref<Node>& rect) {
  return *rect->GetOrAdd<LayoutElement>();
}

Node& Height(const Ref<Node>& rect, float height) {
  return Element(rect).SetHeight(height).GetNode();
}

Node& Width(const Ref<Node>& rect, float width) {
  return Element(rect).SetWidth(width).GetNode();
}

Node& Flex(const Ref<Node>& rect, float amount, Axis axis) {
  LayoutElement& element = Element(rect);
  return (axis == Axis::Vertical ? element.SetFlexibleHeight(amount) : element.SetFlexibleWidth(amount)).GetNode();
}

void FitLabelHeight(const Ref<TextLabel>& label, float availableWidth) {
  if (!label) {
    return;
  }
  // The width comes before the measuring, because the height of wrapped text depends on it.
  label->GetNode().SetWidth(std::max(1.0F, availableWidth));
  // Rounded up with 2 units to spare: 33.2 reserves 36.
  Height(label, std::ceil(label->PreferredHeight()) + 2);
}

}  // namespace Vusk::UI
