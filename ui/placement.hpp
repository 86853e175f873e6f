// Placing a rectangle in its parent, and telling a layout group what it wants. Each returns the node for more setters.
#pragma once

#include "platform/scene/layout.hpp"
#include "platform/widgets/text_label.hpp"

namespace Vusk::UI {

/// Points of a parent to pin to.
namespace Anchor {
inline constexpr Vec2 Middle{0.5, 0.5};
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 Top{0.5, 1};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// Over the whole parent, less the inset on every side.
Node& Stretch(const Ref<Node>& rect, float inset = 0);
/// At the parent's centre, or that far from it.
Node& Centre(const Ref<Node>& rect, float width, float height, Vec2 position = {});
/// With its centre that far from a point of the parent.
Node& Pin(const Ref<Node>& rect, Vec2 anchor, Vec2 size, Vec2 position = {});
/// A full-width strip `top` below the parent's top edge.
Node& TopLabel(const Ref<Node>& rect, float top, float height);
/// Moves the left and right edges of a stretched rectangle in from its anchors.
Node& InsetSides(const Ref<Node>& rect, float left, float right);

/// The node's layout element, added when missing.
LayoutElement& Element(const Ref<Node>& rect);
/// Preferred and minimum at once.
Node& Height(const Ref<Node>& rect, float height);
Node& Width(const Ref<Node>& rect, float width);
Node& Flex(const Ref<Node>& rect, float amount = 1, Axis axis = Axis::Horizontal);
/// Reserves the height that the text needs at that width. Does nothing for an empty handle.
void FitLabelHeight(const Ref<TextLabel>& label, float availableWidth);

}  // namespace Vusk::UI
