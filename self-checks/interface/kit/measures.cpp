/*
 * Measures rectangles and colours. Contained and Overlap bring nodes into one common space before
 * they compare edges, and Contrast rests on Luminance, which passes each channel through Linear.
 */
#include "self-checks/interface/kit/measures.hpp"

#include "platform/scene/node.hpp"

namespace Vusk::QA {
namespace {

// Undoes the sRGB transfer curve for a channel from 0 to 1.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

bool Contained(const Ref<Node>& child, const Ref<Node>& parent, float margin) {
  if (!child || !parent) {
    return false;
  }
  const Rect room = parent->LocalRect().Widened(margin);
  const Rect bounds = child->BoundsIn(parent);
  // Two opposite corners suffice, because both rectangles are upright in the parent's space.
  return room.Contains(bounds.Min()) && room.Contains(bounds.Max());
}

bool Overlap(const Ref<Node>& first, const Ref<Node>& second, const Ref<Node>& root) {
  constexpr float Tolerance = 0.5F;
  const Rect a = first->BoundsIn(root);
  // Shrinking one rectangle is enough: if a ends at 10 and b starts at 9.6, b now starts at 10.1
  // and they count as apart.
  const Rect b = second->BoundsIn(root).Widened(-Tolerance);
  return a.Left() < b.Right() && a.Right() > b.Left() && a.Bottom() < b.Top() && a.Top() > b.Bottom();
}

bool IsTouchTarget(const Ref<Node>& node) {
  constexpr float Side = 44;
  return node->Width() >= Side && node->Height() >= Side;
}

double Luminance(Color color) {
  return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double Contrast(Color first, Color second) {
  const auto [darker, lighter] = std::minmax({Luminance(first), Luminance(second)});
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace Vusk::QA
