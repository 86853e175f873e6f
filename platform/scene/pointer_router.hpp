// Turns the pointer's events into hovers, presses, clicks and drags for the behaviours under it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/input_event.hpp"
#include "platform/scene/node.hpp"

namespace Vusk {

/// The topmost node at or below the root whose graphic takes the pointer at this pixel.
Ref<Node> FindHit(Node& root, Vec2 pixel);

class PointerRouter {
 public:
  explicit PointerRouter(Scene& owner) : scene(owner) {}

  void Handle(const PointerDown& event);
  void Handle(const PointerMove& event);
  void Handle(const PointerUp& event);
  void Handle(const PointerLeave& event);
  void Handle(const Wheel& event);

 private:
  struct Press {
    Vec2 start;
    Ref<Node> hit;
    Ref<Node> target;  ///< Empty once a drag elsewhere has taken the press over.
    Ref<Behaviour> dragger;
    bool dragged = false;
  };

  /// The node and its ancestors, innermost first.
  static std::vector<Ref<Node>> Lineage(const Ref<Node>& node);
  static Ref<Behaviour> Innermost(const Ref<Node>& hit, const std::function<bool(Behaviour&)>& test);
  static Ref<Node> PressTarget(const Ref<Node>& hit);
  static void Notify(const Ref<Node>& node, const std::function<void(Behaviour&)>& action);
  void NotifyDragger(const Ref<Behaviour>& dragger, const std::function<void(Behaviour&)>& action) const;

  void Hover(const Ref<Node>& hit);
  void TryStartDrag(Vec2 position);
  /// Returns the node that may still be clicked.
  Ref<Node> Release();

  Scene& scene;
  std::vector<Ref<Node>> hovered;
  std::optional<Press> press;
};

}  // namespace Vusk
