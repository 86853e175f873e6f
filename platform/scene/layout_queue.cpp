/*
 * Collects the layout roots of changed nodes and rebuilds them in batches. Add climbs from a node
 * to its root and queues that once; Flush turns the queue into current roots and runs each through
 * MeasureNode and ArrangeNode, horizontally and then vertically. The layoutQueued flag on a node
 * ties the steps together, as it keeps a root from being queued twice.
 */
#include "platform/scene/layout_queue.hpp"

#include <algorithm>
#include <utility>

#include "base/scope_exit.hpp"
#include "platform/scene/graphic.hpp"
#include "platform/scene/layout.hpp"

namespace Vusk {
namespace {

bool ArrangesAnything(const Node& node) {
  return node.roles.group != nullptr || node.roles.contentFitter != nullptr || node.roles.aspectFitter != nullptr;
}

// Zero is a real override; only negative values leave the offer as it was.
void Override(float& value, float replacement) {
  if (replacement >= 0) {
    value = replacement;
  }
}

// Widths are final before any height is measured, so a height that depends on the width comes out
// right. The axes cannot be interleaved either, as a group remembers the offers of one axis only.
void Rebuild(Node& root) {
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    ArrangeNode(root, axis, MeasureNode(root, axis));
  }
}

}  // namespace

bool TakesPartInLayout(const Node& node) {
  const LayoutElement* element = IfEnabled(node.roles.element);
  return node.IsActive() && (element == nullptr || !element->IgnoresLayout());
}

SizeOffer MeasureNode(Node& node, Axis axis) {
  LayoutGroup* group = IfEnabled(node.roles.group);
  // Runs even if every size is overridden, because the group's Arrange needs the members it
  // collects.
  SizeOffer offer = group != nullptr ? group->Measure(axis) : SizeOffer();
  const LayoutElement* element = IfEnabled(node.roles.element);
  const SizeOffer overrides = element != nullptr ? element->Overrides(axis) : SizeOffer{-1, -1, -1};
  if (Graphic* graphic = IfEnabled(node.roles.graphic); graphic != nullptr && overrides.preferred < 0) {
    offer.preferred = std::max(offer.preferred, graphic->PreferredExtent(axis));
  }
  Override(offer.min, overrides.min);
  Override(offer.preferred, overrides.preferred);
  Override(offer.flexible, overrides.flexible);
  // Keeps preferred from falling below minimum: a preferred 150 with an overriding minimum of 200
  // becomes 200.
  offer.preferred = std::max(offer.preferred, offer.min);
  return offer;
}

void ArrangeNode(Node& node, Axis axis, const SizeOffer& offer) {
  if (const ContentFitter* fitter = IfEnabled(node.roles.contentFitter); fitter != nullptr && fitter->Fits(axis)) {
    node.SetExtent(axis, offer.preferred);
  }
  if (AspectFitter* fitter = IfEnabled(node.roles.aspectFitter)) {
    fitter->Fit();
  }
  if (LayoutGroup* group = IfEnabled(node.roles.group)) {
    group->Arrange(axis);
  }
}

void LayoutQueue::Add(Node& changed) {
  Node& root = RootOf(changed);
  if (!root.layoutQueued && ArrangesAnything(root)) {
    root.layoutQueued = true;
    queued.emplace_back(root);
  }
}

void LayoutQueue::Flush() {
  // A nested call can leave at once, since the outer loop picks up whatever has been queued
  // meanwhile.
  if (flushing) {
    return;
  }
  flushing = true;
  const ScopeExit done([this] { flushing = false; });
  // A rebuild can only queue roots further in, so this ends.
  while (!queued.empty()) {
    for (Node* root : TakeRoots()) {
      // The root counts as queued throughout, so that the sizes it sets do not queue it again.
      Rebuild(*root);
      root->layoutQueued = false;
    }
  }
}

// Climbs as long as an enabled group on the parent arranges the node. A label in a row in a column
// leads to the column, but a hidden or ignored node is its own root.
Node& LayoutQueue::RootOf(Node& node) {
  Node* root = &node;
  while (root->parent != nullptr && IfEnabled(root->parent->roles.group) != nullptr && TakesPartInLayout(*root)) {
    root = root->parent;
  }
  return *root;
}

int LayoutQueue::Depth(const Node& node) {
  return node.parent != nullptr ? Depth(*node.parent) + 1 : 0;
}

std::vector<Node*> LayoutQueue::TakeRoots() {
  // A node may have joined a group since it was queued.
  const std::vector<Ref<Node>> earlier = std::exchange(queued, {});
  std::vector<Node*> roots;
  for (const Ref<Node>& node : earlier) {
    if (node) {
      node->layoutQueued = false;
      roots.push_back(&RootOf(*node));
    }
  }
  // Needs all the flags cleared by the loop above. The first occurrence of a root sets its flag
  // and stays; repeats find it set and go.
  std::erase_if(roots, [](Node* root) { return std::exchange(root->layoutQueued, true); });
  // An outer rebuild may resize a root further in, which then lays out at its new size.
  std::ranges::sort(roots, {}, [](const Node* root) { return Depth(*root); });
  return roots;
}

}  // namespace Vusk
