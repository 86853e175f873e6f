// What the suites measure on a screen: where rectangles lie, and how well colours stand apart.
#pragma once

#include "platform/scene/geometry.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::QA {

/// Whether the child overhangs the parent by no more than the margin on any side. False when either is missing.
bool Contained(const Ref<Node>& child, const Ref<Node>& parent, float margin = 1);
/// Whether the two overlap by more than half a unit of the root's space on both axes.
bool Overlap(const Ref<Node>& first, const Ref<Node>& second, const Ref<Node>& root);
/// Whether the rectangle is large enough for a finger.
bool IsTouchTarget(const Ref<Node>& node);

/// The WCAG relative luminance; alpha is ignored.
double Luminance(Color color);
/// The WCAG contrast ratio, from 1 to 21.
double Contrast(Color first, Color second);

}  // namespace Vusk::QA
