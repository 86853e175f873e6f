// Runs layout where something changed. A layout root is a node that no group above it arranges.
#pragma once

#include <vector>

#include "platform/scene/node.hpp"

namespace Vusk {

/// Whether a group on the node's parent would arrange it.
bool TakesPartInLayout(const Node& node);
/// The node's offer. It also leaves every group at or below the node ready to arrange on that axis.
SizeOffer MeasureNode(Node& node, Axis axis);
/// Applies the node's own fitters, and then its group. It must just have been measured on the axis.
void ArrangeNode(Node& node, Axis axis, const SizeOffer& offer);

class LayoutQueue {
 public:
  /// Queues the layout root of the node, if that has anything to lay out.
  void Add(Node& changed);
  void Flush();

 private:
  static Node& RootOf(Node& node);
  static int Depth(const Node& node);
  /// Empties the queue into its roots as they are now, outermost first.
  std::vector<Node*> TakeRoots();

  std::vector<Ref<Node>> queued;
  bool flushing = false;
};

}  // namespace Vusk
