// Turns the pointer's events into hovers, presses, clicks and drags for the behaviours under it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/input_event.hpp"
#include "platform/scene/node.hpp"

namespace Vusk {

/// The topmost node at or below the root whose graphic takes the pointer at this pixel.
Ref<Node> FindHit(Node& root, Vec2 pixel);

/// A press is a click only on the button that it began on, when that button had stood under the pointer since a moment
/// before and was not made, shown or renewed while the press lasted: a tap is aimed at what the player saw, and what
/// has just replaced it was not. The moment is shorter than a player takes to see a new control and reach it, and
/// longer than a tap that follows the one before without looking. Whether the button takes input is asked when the
/// finger is lifted, so one that is off for an instant (a chip while the chips slide) loses no tap.
inline constexpr double PressSettleSeconds = 0.3;
/// Whether a press that begins now at the pixel would be aimed at what lies there.
bool SettledForPress(Scene& scene, Vec2 pixel);
/// For a harness that has looked the node up before pressing it, and so need not wait to see it: the node and those
/// above it count as having stood there long enough.
void TakeAsSeen(Node& node);
/// When the times that the nodes below a root were shown, by their path under it.
using ShownTimes = std::map<std::string, double>;
/// For a screen about to be built again with the same controls, as a level begun again is: they are no new sight.
ShownTimes ShownTimesBelow(Node& root);
/// Gives the nodes below the new root that the old one had at the same paths the times they were first shown.
void KeepShownTimes(Node& root, const ShownTimes& times);

class PointerRouter {
 public:
  friend bool SettledForPress(Scene& scene, Vec2 pixel);
  friend void TakeAsSeen(Node& node);
  friend ShownTimes ShownTimesBelow(Node& root);
  friend void KeepShownTimes(Node& root, const ShownTimes& times);

  explicit PointerRouter(Scene& owner) : scene(owner) {}

  void Handle(const PointerDown& event);
  void Handle(const PointerMove& event);
  void Handle(const PointerUp& event);
  void Handle(const PointerLeave& event);
  void Handle(const Wheel& event);

 private:
  struct Press {
    Vec2 start;
    double began = 0;
    Ref<Node> hit;
    Ref<Node> target;  ///< Empty once a drag elsewhere has taken the press over.
    Ref<Behaviour> dragger;
    bool dragged = false;
  };

  /// The node and its ancestors, innermost first.
  static std::vector<Ref<Node>> Lineage(const Ref<Node>& node);
  static Ref<Behaviour> Innermost(const Ref<Node>& hit, const std::function<bool(Behaviour&)>& test);
  static Ref<Node> PressTarget(const Ref<Node>& hit);
  /// Makes the node and those above it, up to `top`, at least as old as `seen`.
  static void Backdate(Node& node, double seen, const Node* top = nullptr);
  /// Each node below `node` by its path, with the index of the name among its siblings, and what `visit` makes of it.
  static void EachBelow(Node& node, const std::string& path,
                        const std::function<void(Node&, const std::string&)>& visit);
  /// The latest time at which the node or one above it was made, shown or renewed.
  static double ShownSince(const Ref<Node>& node);
  /// Whether the node had stood under the pointer long enough for a press that begins now to be aimed at it.
  static bool Stood(const Ref<Node>& node, double now) { return ShownSince(node) <= now - PressSettleSeconds; }
  /// The target of a press that begins now, or empty where the press may not become a click.
  static Ref<Node> AimedTarget(const Ref<Node>& hit, double now);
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
