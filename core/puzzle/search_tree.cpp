#include "core/puzzle/search_tree.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace Vusk::Core {
namespace {

constexpr int EmptySlot = -1;
constexpr int NoParent = -1;
constexpr int InitialSlotBits = 8;
/// A caller's bound may be far more than its search will need.
constexpr int MaxReservedNodes = 1 << 15;
/// 2^64 divided by the golden ratio: multiplying by it spreads similar keys over the high bits.
constexpr std::uint64_t HashMultiplier = 0x9E3779B97F4A7C15;

}  // namespace

void SearchTree::Reserve(int nodeCount) {
  // An expansion that starts below a bound may end past it.
  const std::size_t room = std::clamp(nodeCount, 0, MaxReservedNodes) + MaxChips;
  nodes.reserve(room);
  // Starting at full size saves growing into it, which costs a large search as much as clearing the table does.
  reservedSlotBits = std::bit_width(room * 2 - 1);
  slots.reserve(std::size_t{1} << reservedSlotBits);
}

void SearchTree::Reset(PackedPosition root, PositionKey key) {
  nodes.assign(1, {.position = root, .key = key, .parent = NoParent});
  Rehash(std::max(InitialSlotBits, reservedSlotBits));
}

SearchTree::Added SearchTree::Add(PackedPosition position, PositionKey key, int parent, int chip) {
  int& slot = slots[SlotOf(key)];
  if (slot != EmptySlot) {
    return {.node = slot, .isNew = false};
  }
  const int node = Size();
  slot = node;
  nodes.push_back({.position = position, .key = key, .parent = parent, .depth = DepthOf(parent) + 1, .chip = chip});
  if (nodes.size() * 2 > slots.size()) {
    Rehash(slotBits + 1);
  }
  return {.node = node, .isNew = true};
}

std::optional<int> SearchTree::Expand(const PackedBoard& board, int node) {
  const PackedPosition position = PositionOf(node);
  for (int chip = 0; chip < board.ChipCount(); ++chip) {
    const PackedPosition next = board.Tap(position, chip);
    if (next == position) {
      continue;
    }
    const Added child = Add(next, board.Key(next), node, chip);
    if (child.isNew && board.IsWon(next)) {
      return child.node;
    }
  }
  return std::nullopt;
}

std::optional<int> SearchTree::Find(PositionKey key) const {
  const int node = slots.empty() ? EmptySlot : slots[SlotOf(key)];
  return node == EmptySlot ? std::nullopt : std::optional(node);
}

std::vector<int> SearchTree::PathTo(int node, std::span<const Chip> chips) const {
  std::vector<int> path(DepthOf(node));
  for (auto tap = path.rbegin(); tap != path.rend(); ++tap) {
    *tap = chips[At(node).chip].id;
    node = At(node).parent;
  }
  return path;
}

std::size_t SearchTree::SlotOf(PositionKey key) const {
  std::size_t slot = (key * HashMultiplier) >> (std::numeric_limits<PositionKey>::digits - slotBits);
  while (slots[slot] != EmptySlot && At(slots[slot]).key != key) {
    slot = (slot + 1) & (slots.size() - 1);
  }
  return slot;
}

void SearchTree::Rehash(int bits) {
  slotBits = bits;
  slots.assign(std::size_t{1} << bits, EmptySlot);
  for (int node = 0; node < Size(); ++node) {
    slots[SlotOf(At(node).key)] = node;
  }
}

}  // namespace Vusk::Core
