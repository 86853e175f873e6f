// The tree and its behaviours. The rectangle is in node_rectangle.cpp.
#include "platform/scene/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/layout_queue.hpp"
#include "platform/scene/scene.hpp"

namespace Vusk {
namespace {

// Parents come before their children. An inactive node hides all below it from an active-only
// search, but the states of nodes above the starting one are not looked at.
void CollectSubtree(Node& node, Search search, std::vector<Ref<Node>>& found) {
  if (search == Search::ActiveOnly && !node.IsActive()) {
    return;
  }
  found.emplace_back(node);
  for (const auto& child : node.OwnedChildren()) {
    CollectSubtree(*child, search, found);
  }
}

}  // namespace

Node::Node(Scene& owner, Node* parentNode, std::string nodeName)
    : scene(owner),
      parent(parentNode),
      name(std::move(nodeName)),
      shownSince(owner.Time().now),
      activeInHierarchy(parent == nullptr || parent->activeInHierarchy) {}

Node::~Node() = default;

Ref<Node> Node::AddChild(std::string childName) {
  if (IsDestroyed()) {
    ThrowEmptyRef();
  }
  children.push_back(std::unique_ptr<Node>(new Node(scene, this, std::move(childName))));
  MarkLayoutDirty();
  return *children.back();
}

// Deactivates first, so that OnDisable still finds the node in the tree with its handles working.
// Only then are the handles emptied and ownership passed to the scene, which keeps the object
// alive for calls still running on it. Destroying a node twice does nothing.
void Node::Destroy() {
  if (!IsDestroyed() && parent == nullptr) {
    throw std::logic_error("The root of a scene cannot be destroyed.");
  }
  SetActive(false);
  // A behaviour that was just disabled may have destroyed the node itself.
  if (!IsDestroyed()) {
    MarkSubtreeDestroyed();
    scene.destroyed.push_back(Detach());
  }
}

void Node::DestroyChildren() {
  // Walks a snapshot, because Destroy erases from the children. A callback of one child may also
  // destroy another, hence the check on each handle.
  for (const Ref<Node>& child : Children()) {
    if (child) {
      child->Destroy();
    }
  }
}

void Node::MarkSubtreeDestroyed() {
  MarkDestroyed();
  activeInHierarchy = false;
  for (const auto& behaviour : behaviours) {
    behaviour->MarkDestroyed();
  }
  for (const auto& child : children) {
    child->MarkSubtreeDestroyed();
  }
}

// Requires a parent. The pointer is moved out before the erase, which would otherwise delete the
// node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent->MarkLayoutDirty();
  parent = nullptr;
  return self;
}

Node& Node::SetName(std::string value) {
  name = std::move(value);
  return *this;
}

Ref<Node> Node::Parent() const {
  return parent != nullptr ? Ref<Node>(*parent) : Ref<Node>();
}

Node& Node::SetParent(const Ref<Node>& value) {
  // Refusing a target inside this node prevents a cycle, and also keeps a scene's root from being
  // moved within its own tree.
  if (IsDestroyed() || value->IsWithin(*this)) {
    throw std::logic_error("Node " + name + " cannot be moved there.");
  }
  std::unique_ptr<Node> self = Detach();
  parent = value.Get();
  parent->children.push_back(std::move(self));
  Renew();
  MarkMembershipDirty();
  RefreshSize();
  // Last, because it runs OnDisable callbacks, which should find the node in its new place and at
  // its new size.
  RefreshActivity();
  return *this;
}

bool Node::IsWithin(const Ref<Node>& ancestor) const {
  return this == ancestor.Get() || (parent != nullptr && parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? Ref<Node>(*children[index]) : Ref<Node>();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) {
    snapshot.emplace_back(*child);
  }
  return snapshot;
}

std::vector<Ref<Node>> Node::Subtree(Search search) {
  std::vector<Ref<Node>> found;
  CollectSubtree(*this, search, found);
  return found;
}

Ref<Node> Node::Find(std::string_view path) const {
  for (const auto& child : children) {
    // Whole names first, since a name may itself hold a slash: "Button 1 / 3".
    if (child->name == path) {
      return *child;
    }
    // The path is longer than the name here, as an equal one has already returned, so the index is
    // in range. If the search below this child fails, later siblings are still tried, even ones of
    // the same name.
    if (path.starts_with(child->name) && path[child->name.size()] == '/') {
      if (Ref<Node> found = child->Find(path.substr(child->name.size() + 1))) {
        return found;
      }
    }
  }
  return {};
}

int Node::SiblingIndex() const {
  if (parent == nullptr) {
    return 0;
  }
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node& Node::SetSiblingIndex(int index) {
  if (parent == nullptr) {
    return *this;
  }
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving A to
  // index 2 gives B C A D, and moving D to index 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  if (from != to) {
    parent->MarkLayoutDirty();
  }
  return *this;
}

Node& Node::BringToFront() {
  return parent != nullptr ? SetSiblingIndex(parent->ChildCount() - 1) : *this;
}

Node& Node::SetActive(bool value) {
  if (active != value && !IsDestroyed()) {
    active = value;
    if (value) {
      Renew();
    }
    MarkMembershipDirty();
    RefreshActivity();
  }
  return *this;
}

Node& Node::Renew() {
  shownSince = scene.Time().now;
  return *this;
}

void Node::RefreshActivity() {
  // The callbacks may change the tree, so they wait until it has been walked.
  std::vector<Behaviour*> stopped;
  CollectActivityChanges(stopped);
  for (Behaviour* behaviour : stopped) {
    // An earlier callback may have destroyed this one's node.
    if (!behaviour->IsDestroyed()) {
      scene.Guarded(behaviour->GetNode(), [behaviour] { behaviour->OnDisable(); });
    }
  }
}

void Node::CollectActivityChanges(std::vector<Behaviour*>& stopped) {
  const bool nowActive = active && (parent == nullptr || parent->activeInHierarchy);
  // Nothing below can have changed either, since descendants depend on this node only through
  // activeInHierarchy.
  if (nowActive == activeInHierarchy) {
    return;
  }
  for (const auto& behaviour : behaviours) {
    if (behaviour->IsRunning()) {
      stopped.push_back(behaviour.get());
    }
  }
  // Set after the node's own behaviours are asked, so they answer for the old state, and before
  // the children, which read it from their parent.
  activeInHierarchy = nowActive;
  for (const auto& child : children) {
    child->CollectActivityChanges(stopped);
  }
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  if (IsDestroyed()) {
    ThrowEmptyRef();
  }
  // OnAttach reaches the node through GetNode, so the link has to be in place first.
  behaviour->node = this;
  behaviours.emplace_back(std::move(behaviour))->OnAttach();
}

void Node::Notify(const std::function<void(Behaviour&)>& action) {
  // By index, because the action may attach more.
  for (std::size_t i = 0, count = behaviours.size(); i < count; ++i) {
    if (Behaviour& behaviour = *behaviours[i]; behaviour.IsRunning()) {
      scene.Guarded(*this, [&] { action(behaviour); });
    }
  }
}

Behaviour* Node::FindRunning(const std::function<bool(Behaviour&)>& test) const {
  const auto found =
      std::ranges::find_if(behaviours, [&](const auto& each) { return each->IsRunning() && test(*each); });
  return found != behaviours.end() ? found->get() : nullptr;
}

void Node::RebuildLayout() {
  MarkLayoutDirty();
  scene.UpdateLayout();
}

// More than a plain read: it refills the members and totals of the groups measured, so it must not
// come between a group's Measure and its Arrange.
SizeOffer Node::Offer(Axis axis) {
  return MeasureNode(*this, axis);
}

void Node::MarkLayoutDirty() {
  scene.layout->Add(*this);
}

// A node that is hidden or ignored counts as its own root, so marking it does not reach the
// parent's group; that is marked separately. When both lead to the same root, the second call adds
// nothing.
void Node::MarkMembershipDirty() {
  MarkLayoutDirty();
  if (parent != nullptr && parent->roles.group != nullptr) {
    parent->MarkLayoutDirty();
  }
}

}  // namespace Vusk
