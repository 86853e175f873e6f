/*
 * Turns the offers of a node's children into positions and sizes, one axis at a time. Setters only
 * store a value and mark the node dirty; the work happens when the layout pass calls Measure and
 * then Arrange. Measure fills the group's members and totals, Arrange spends them, and both
 * recurse through MeasureNode and ArrangeNode, so nested groups are handled on the way down. The
 * fitters size their own node before its group reads that size.
 */
#include "platform/scene/layout.hpp"

#include <algorithm>

#include "platform/scene/layout_queue.hpp"

namespace Vusk {

void LayoutElement::OnAttach() {
  GetNode().roles.element = this;
}

LayoutElement& LayoutElement::Set(float& field, float value) {
  if (field != value) {
    field = value;
    GetNode().MarkLayoutDirty();
  }
  return *this;
}

LayoutElement& LayoutElement::SetIgnoreLayout(bool value) {
  ignoreLayout = value;
  // Marking this node alone would not do: once it ignores layout it is its own layout root, and
  // the parent's group would never close the gap.
  GetNode().MarkMembershipDirty();
  return *this;
}

void LayoutGroup::OnAttach() {
  GetNode().roles.group = this;
  Changed();
}

LayoutGroup& LayoutGroup::Changed() {
  GetNode().MarkLayoutDirty();
  return *this;
}

LayoutGroup& LayoutGroup::SetSpacing(float value) {
  spacing = value;
  return Changed();
}

LayoutGroup& LayoutGroup::SetPadding(Padding value) {
  padding = value;
  return Changed();
}

LayoutGroup& LayoutGroup::SetAlign(Align value) {
  align = value;
  return Changed();
}

LayoutGroup& LayoutGroup::SetControl(bool width, bool height) {
  controlWidth = width;
  controlHeight = height;
  return Changed();
}

LayoutGroup& LayoutGroup::SetExpand(bool width, bool height) {
  expandWidth = width;
  expandHeight = height;
  return Changed();
}

float LayoutGroup::TotalPadding(Axis axis) const {
  return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

// The child is measured even on an axis the group does not control, because that also prepares the
// groups below it for ArrangeNode.
SizeOffer LayoutGroup::OfferOf(Node& child, Axis axis) const {
  SizeOffer offer = MeasureNode(child, axis);
  if (!Controls(axis)) {
    const ContentFitter* fitter = IfEnabled(child.roles.contentFitter);
    const float own = fitter != nullptr && fitter->Fits(axis) ? offer.preferred : child.SizeDelta()[axis];
    // Equal minimum and preferred keep the child's share of room from shrinking below its own
    // size.
    offer = {own, own, 0};
  }
  if (Expands(axis)) {
    // Raises 0 to 1 but keeps a larger weight such as 3. On an uncontrolled axis this widens the
    // room around the child, not the child.
    offer.flexible = std::max(offer.flexible, 1.0F);
  }
  return offer;
}

// Adds up along the group's direction and takes the largest across it. Preferred sizes 50 and 70
// with spacing 10 and padding 5 on each side give 140 along and 80 across.
SizeOffer LayoutGroup::Measure(Axis axis) {
  members.clear();
  totals = {};
  const auto combine = [&](float& total, float value) {
    total = axis == along ? total + value : std::max(total, value);
  };
  for (const auto& child : GetNode().OwnedChildren()) {
    if (TakesPartInLayout(*child)) {
      const SizeOffer offer = OfferOf(*child, axis);
      members.push_back({child.get(), offer});
      combine(totals.min, offer.min);
      combine(totals.preferred, offer.preferred);
      combine(totals.flexible, offer.flexible);
    }
  }
  // Without the check for an empty group, the unsigned size() - 1 would wrap around to a huge
  // number.
  const bool spaced = axis == along && !members.empty();
  const float fixed = TotalPadding(axis) + (spaced ? spacing * static_cast<float>(members.size() - 1) : 0);
  totals.min += fixed;
  totals.preferred += fixed;
  return totals;
}

void LayoutGroup::Arrange(Axis axis) {
  if (axis == along) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

// Between minimum and preferred, all children grow by the same fraction: totals of 100 and 200 in
// an extent of 150 put each halfway. Beyond preferred, the surplus is split by weight: 60 over a
// total of 3 is 20 per unit, so a child of weight 2 gains 40.
void LayoutGroup::ArrangeAlong() {
  const float extent = GetNode().Size()[along];
  const float surplus = std::max(0.0F, extent - totals.preferred);
  const float towardsPreferred = InverseLerp(totals.min, totals.preferred, extent);
  const float perFlexible = totals.flexible > 0 ? surplus / totals.flexible : 0;
  // Flexible children use up the surplus themselves, so alignment shifts the row only when there
  // are none.
  float start = LeadingPadding(along) + (totals.flexible > 0 ? 0 : surplus * LeadingShare(align)[along]);
  for (const Member& member : members) {
    const SizeOffer& offer = member.offer;
    const float room = Lerp(offer.min, offer.preferred, towardsPreferred) + offer.flexible * perFlexible;
    Place(member, along, start, room);
    start += room + spacing;
  }
}

void LayoutGroup::ArrangeAcross(Axis axis) {
  const float inner = GetNode().Size()[axis] - TotalPadding(axis);
  for (const Member& member : members) {
    const SizeOffer& offer = member.offer;
    // With 100 inside the padding, a child of minimum 20 and preferred 60 gets 60 if inflexible
    // and 100 if flexible. With 40 inside, it gets 40 either way.
    const float room = Clamp(inner, offer.min, offer.flexible > 0 ? inner : offer.preferred);
    Place(member, axis, LeadingPadding(axis) + (inner - room) * LeadingShare(align)[axis], room);
  }
}

void LayoutGroup::Place(const Member& member, Axis axis, float start, float room) const {
  Node& child = *member.node;
  const float extent = Controls(axis) ? room : member.offer.preferred;
  const float edge = start + (room - extent) * LeadingShare(align)[axis];
  Vec2 position = child.Position();
  // Positions are measured from the parent's upper left corner with y pointing up, hence the
  // negative vertical. An edge of 10, an extent of 40 and a centred pivot give 30 across or -30
  // down.
  position[axis] = axis == Axis::Horizontal ? edge + extent * child.Pivot().x : -edge - extent * (1 - child.Pivot().y);
  child.SetAnchor({0, 1}).SetExtent(axis, extent).SetPosition(position);
  // Comes after the child has its extent, since a group on the child divides up that size.
  ArrangeNode(child, axis, member.offer);
}

void ContentFitter::OnAttach() {
  GetNode().roles.contentFitter = this;
  GetNode().MarkLayoutDirty();
}

void AspectFitter::OnAttach() {
  GetNode().roles.aspectFitter = this;
  GetNode().MarkLayoutDirty();
}

void AspectFitter::SetRatio(float aspect) {
  ratio = aspect;
  GetNode().MarkLayoutDirty();
}

void AspectFitter::Fit() {
  Node& node = GetNode();
  // Written as a negation so that NaN is turned away along with zero and negative ratios.
  if (!(ratio > 0)) {
    return;
  }
  if (mode == Mode::WidthControlsHeight) {
    node.SetHeight(node.Width() / ratio);
  } else if (mode == Mode::HeightControlsWidth) {
    node.SetWidth(node.Height() * ratio);
  } else {
    const Vec2 room = node.Parent()->Size();
    // For a parent of 300 × 100 and a ratio of 2, fitting takes the width 200 and so 200 × 100,
    // while covering takes 300 and so 300 × 150.
    const float width = mode == Mode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
    // Stretched anchors pass every change of the parent's size on to this node, which then fits itself again.
    node.SetAnchors({0, 0}, {1, 1}).SetPosition({}).SetSize({width, width / ratio});
  }
}

}  // namespace Vusk
