// The positions that a breadth-first search has reached, each with the tap that first led to it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/puzzle/packed_board.hpp"

namespace Vusk::Core {

/// Nodes are numbered from 0, the root, in the order they were added, so the tree is also the search's queue. Storage
/// grows by doubling and is kept by Reset: one tree can serve many searches without allocating.
class SearchTree {
 public:
  struct Added {
    int node = 0;
    /// False when a position with the same key was already there; `node` is then that one.
    bool isNew = false;
  };

  /// Takes room for about so many nodes at once, and starts every search with it: in a large search, growing costs as
  /// much as the search itself.
  void Reserve(int nodeCount);
  /// Forgets everything and starts again from the root.
  void Reset(PackedPosition root, PositionKey key);
  /// Adds the position reached from the node `parent` by a tap on the chip with index `chip`.
  Added Add(PackedPosition position, PositionKey key, int parent, int chip);
  /// Adds the new positions one tap away from the node, in chip order. Stops at the first that is won and returns it.
  std::optional<int> Expand(const PackedBoard& board, int node);
  [[nodiscard]] std::optional<int> Find(PositionKey key) const;

  [[nodiscard]] int Size() const { return static_cast<int>(nodes.size()); }
  [[nodiscard]] PackedPosition PositionOf(int node) const { return At(node).position; }
  /// The number of taps from the root.
  [[nodiscard]] int DepthOf(int node) const { return At(node).depth; }
  /// The ids of the chips to tap to get from the root to the node.
  [[nodiscard]] std::vector<int> PathTo(int node, std::span<const Chip> chips) const;

 private:
  struct SearchNode {
    PackedPosition position;
    PositionKey key = 0;
    int parent = 0;
    int depth : 24 = 0;
    int chip : 8 = 0;
  };

  [[nodiscard]] const SearchNode& At(int node) const { return nodes[static_cast<std::size_t>(node)]; }
  /// The slot that holds the key, or the empty one where it belongs.
  [[nodiscard]] std::size_t SlotOf(PositionKey key) const;
  void Rehash(int bits);

  std::vector<SearchNode> nodes;
  /// An open-addressed table of node numbers, at most half full.
  std::vector<int> slots;
  int slotBits = 0;
  /// The size of table that Reset starts with, set by Reserve.
  int reservedSlotBits = 0;
};

}  // namespace Vusk::Core
