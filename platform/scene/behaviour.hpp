// The base of everything that is attached to a node: graphics, layout, controls and a screen's own animations.
#pragma once

#include <string>

#include "platform/scene/geometry.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk {

class Scene;
struct KeyPress;
struct TextInput;

/// Unscaled seconds.
struct FrameTime {
  double now = 0;  ///< Since the start.
  float delta = 0;
};

/// Made by Node::Add and destroyed with its node. Callbacks come only while it is running.
class Behaviour : public Referable {
 public:
  virtual ~Behaviour() = default;

  /// Not available in the constructor: use OnAttach.
  Node& GetNode() const { return *node; }
  Scene& GetScene() const;
  /// The name of the node.
  const std::string& Name() const;
  /// Shows or hides the whole node.
  void SetActive(bool active);

  bool IsEnabled() const { return enabled; }
  /// Switches this behaviour alone.
  void SetEnabled(bool value);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsRunning() const;

 protected:
  virtual void OnAttach() {}
  /// It stopped running: it was disabled, or its node was hidden or is about to be destroyed.
  virtual void OnDisable() {}
  virtual void Update(const FrameTime& /*time*/) {}
  virtual void LateUpdate(const FrameTime& /*time*/) {}

  // Pointer positions are screen pixels.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  /// A press goes to all behaviours of the innermost node under the pointer on which one takes presses.
  virtual bool TakesPresses() const { return false; }
  virtual void OnPointerDown(Vec2 /*position*/) {}
  virtual void OnPointerUp() {}
  virtual void OnClick() {}

  /// A drag goes to the innermost behaviour that takes one setting off this way, and cancels the click.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  /// The pointer went down on this node or inside it.
  virtual void OnTouchWithin() {}
  virtual void OnDragStart(Vec2 /*position*/) {}
  virtual void OnDrag(Vec2 /*position*/) {}
  virtual void OnDragEnd() {}
  /// Returns whether the wheel was used; if not, it passes outwards.
  virtual bool OnWheel(float /*notches*/) { return false; }

  // For the selected node only.
  virtual void OnDeselect() {}
  virtual bool TakesText() const { return false; }
  virtual void OnText(const TextInput& /*input*/) {}
  virtual void OnKey(const KeyPress& /*press*/) {}

 private:
  friend class Node;
  friend class PointerRouter;
  friend class Scene;

  Node* node = nullptr;
  bool enabled = true;
};

/// The behaviour when it is there and switched on, else null.
template <class T>
T* IfEnabled(T* behaviour) {
  return behaviour != nullptr && behaviour->IsEnabled() ? behaviour : nullptr;
}

}  // namespace Vusk
