// A named rectangle in the interface tree. A parent owns its children; everything else holds a Ref.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/geometry.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk {

class AspectFitter;
class CanvasGroup;
class ContentFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;

/// Which nodes a search looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// What a node asks of layout on one axis.
struct SizeOffer {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

/// Local space has its origin at the pivot; world space is screen pixels. Setters chain.
class Node final : public Referable {
 public:
  ~Node();

  // The tree.

  /// A new last child: 100 × 100, with its anchors and pivot at the centre.
  Ref<Node> AddChild(std::string childName);
  /// Takes the node and all below it out of the tree and empties their handles. Memory is freed after the frame.
  void Destroy();
  void DestroyChildren();

  Scene& GetScene() const { return scene; }
  const std::string& Name() const { return name; }
  Node& SetName(std::string value);
  Ref<Node> Parent() const;
  /// Becomes the last child of another node, keeping its local values.
  Node& SetParent(const Ref<Node>& value);
  /// Whether this is the ancestor or lies below it.
  bool IsWithin(const Ref<Node>& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Empty when out of range.
  Ref<Node> Child(int index) const;
  /// A snapshot, inactive ones included.
  std::vector<Ref<Node>> Children() const;
  /// This node and all below it, in hierarchy order.
  std::vector<Ref<Node>> Subtree(Search search = Search::ActiveOnly);
  /// By a path of child names such as "SheetHeader/CloseSheet". Finds inactive nodes too.
  Ref<Node> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones.
  Node& SetSiblingIndex(int index);
  Node& BringToFront();
  Node& SendToBack() { return SetSiblingIndex(0); }

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  Node& SetActive(bool value);

  /// The scene's time when the node was made, shown, moved to another parent or renewed.
  double ShownSince() const { return shownSince; }
  /// Says that what the node shows now means something else, as a new round on the same controls does: to the pointer
  /// it is as if the node had just been made.
  Node& Renew();

  // Behaviours.

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *behaviour;
    Attach(std::move(behaviour));
    return added;
  }
  /// The first behaviour of the type on this node, or empty.
  template <class T>
  Ref<T> Get() const {
    for (const auto& behaviour : behaviours) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) {
        return *found;
      }
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// The behaviour on the node at the path; empty when either is missing.
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Node> found = Find(path);
    return found ? found->Get<T>() : Ref<T>();
  }
  /// The behaviours of the type on this node and below it, in hierarchy order.
  template <class T>
  std::vector<Ref<T>> All(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Ref<Node>& node : Subtree(search)) {
      if (Ref<T> found = node->Get<T>()) {
        all.push_back(std::move(found));
      }
    }
    return all;
  }
  template <class T>
  Ref<T> First(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> all = All<T>(search);
    return all.empty() ? Ref<T>() : all.front();
  }
  /// The nearest behaviour of the type on this node or above it.
  template <class T>
  Ref<T> Enclosing() const {
    const Ref<T> found = Get<T>();
    return found || parent == nullptr ? found : parent->Enclosing<T>();
  }

  // The rectangle.

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  /// Both anchors at one point.
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot; }
  Node& SetPivot(Vec2 value);
  /// The anchored position: of the pivot, from its reference point between the anchors.
  Vec2 Position() const { return position; }
  Node& SetPosition(Vec2 value);
  /// The size less the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  Node& SetSizeDelta(Vec2 value);
  /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
  Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  Node& SetOffsets(Vec2 min, Vec2 max);
  Node& SetOffsetMin(Vec2 value) { return SetOffsets(value, OffsetMax()); }
  Node& SetOffsetMax(Vec2 value) { return SetOffsets(OffsetMin(), value); }

  Vec2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  /// These three set the real size, whatever the anchors.
  Node& SetSize(Vec2 value);
  Node& SetWidth(float value) { return SetExtent(Axis::Horizontal, value); }
  Node& SetHeight(float value) { return SetExtent(Axis::Vertical, value); }
  Node& SetExtent(Axis axis, float value);
  /// In local space.
  Rect LocalRect() const { return Rect::Between(-size * pivot, size - size * pivot); }

  Vec2 Scale() const { return scale; }
  Node& SetScale(Vec2 value);
  Node& SetScale(float uniform) { return SetScale({uniform, uniform}); }
  /// Degrees, counter-clockwise.
  float Rotation() const { return rotation; }
  Node& SetRotation(float degrees);

  // Spaces.

  /// The pivot in the parent's local space.
  Vec2 LocalPosition() const;
  Node& SetLocalPosition(Vec2 value);
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  Node& SetWorldPosition(Vec2 value);
  /// From local space into the parent's.
  Transform LocalTransform() const;
  Transform WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
  /// The origin when the node is scaled to nothing.
  Vec2 ToLocal(Vec2 world) const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const;
  Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
  /// The upright box around this rectangle in another node's local space.
  Rect BoundsIn(const Ref<Node>& other) const;

  // Layout.

  /// Brings the layout of the scene up to date now; of this node even while it is hidden.
  void RebuildLayout();
  /// What the node would ask of a group. The height is that at the present widths.
  SizeOffer Offer(Axis axis);
  float PreferredWidth() { return Offer(Axis::Horizontal).preferred; }
  float PreferredHeight() { return Offer(Axis::Vertical).preferred; }
  /// For behaviours whose offer or arrangement changed.
  void MarkLayoutDirty();
  /// For changes that may take the node into its parent's group or out of it.
  void MarkMembershipDirty();

  // For the passes that walk the whole tree every frame.

  /// The behaviours that those passes look for. Each enters itself when it is attached.
  struct Roles {
    Graphic* graphic = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask* mask = nullptr;
    LayoutElement* element = nullptr;
    LayoutGroup* group = nullptr;
    ContentFitter* contentFitter = nullptr;
    AspectFitter* aspectFitter = nullptr;
  };
  Roles roles;
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }

 private:
  friend class LayoutQueue;
  friend class PointerRouter;
  friend class Scene;

  Node(Scene& owner, Node* parentNode, std::string nodeName);

  void Attach(std::unique_ptr<Behaviour> behaviour);
  std::unique_ptr<Node> Detach();
  void MarkSubtreeDestroyed();
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Behaviour*>& stopped);
  void RefreshSize();
  /// Calls the action for each running behaviour and logs what it throws.
  void Notify(const std::function<void(Behaviour&)>& action);
  /// The first running behaviour that passes the test, or null.
  Behaviour* FindRunning(const std::function<bool(Behaviour&)>& test) const;
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;

  Scene& scene;
  Node* parent;
  std::string name;
  std::vector<std::unique_ptr<Behaviour>> behaviours;
  std::vector<std::unique_ptr<Node>> children;
  Vec2 anchorMin{0.5, 0.5};
  Vec2 anchorMax{0.5, 0.5};
  Vec2 pivot{0.5, 0.5};
  Vec2 position;
  Vec2 sizeDelta{100, 100};
  Vec2 size = sizeDelta;
  Vec2 scale{1, 1};
  float rotation = 0;
  double shownSince = 0;
  bool active = true;
  bool activeInHierarchy = true;
  bool layoutQueued = false;
};

}  // namespace Vusk
