/*
 * Finds the node under the pointer and passes each event to the behaviours on it and on its
 * ancestors. A press lives from PointerDown until Release and remembers the node hit, the node
 * that may be clicked and, once the pointer has travelled far enough, the behaviour that drags.
 * Hovering is kept apart from it, as the lineage last under the pointer. Callbacks may change the
 * tree or come back here, so state is replaced before they run and nodes are held by Ref. Paths
 * and shown times let a rebuilt screen count as already seen.
 */
#include "platform/scene/pointer_router.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "platform/scene/canvas_group.hpp"
#include "platform/scene/graphic.hpp"
#include "platform/scene/rect_mask.hpp"
#include "platform/scene/scene.hpp"

namespace Vusk {
namespace {

constexpr float DragThresholdPixels = 10;

// The pixel is brought into the node's space, so a turned or scaled rectangle is tested exactly. A
// transform without an inverse takes nothing.
bool TakesPointerAt(const Node& node, const Transform& world, Vec2 pixel) {
  const Graphic* graphic = IfEnabled(node.roles.graphic);
  if (graphic == nullptr || !graphic->IsRaycastTarget()) {
    return false;
  }
  const std::optional<Transform> inverse = world.Inverse();
  return inverse && node.LocalRect().Contains(inverse->Point(pixel));
}

Node* FindHitBelow(Node& node, const Transform& parentWorld, Vec2 pixel) {
  const CanvasGroup* group = IfEnabled(node.roles.canvasGroup);
  if (!node.IsActive() || (group != nullptr && !group->blocksPointer)) {
    return nullptr;
  }
  const Transform world = parentWorld * node.LocalTransform();
  // Painter clips to the same upright bounds, so what a mask hides cannot be hit either.
  if (IfEnabled(node.roles.mask) != nullptr && !world.Bounds(node.LocalRect()).Contains(pixel)) {
    return nullptr;
  }
  const auto& children = node.OwnedChildren();
  // Children are painted first to last and over their parent, so the search runs backwards and
  // tries the node itself only at the end.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* hit = FindHitBelow(**child, world, pixel)) {
      return hit;
    }
  }
  return TakesPointerAt(node, world, pixel) ? &node : nullptr;
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
  return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

Ref<Node> FindHit(Node& root, Vec2 pixel) {
  Node* hit = FindHitBelow(root, {}, pixel);
  return hit != nullptr ? Ref<Node>(*hit) : Ref<Node>();
}

// A spot with nothing to press counts as settled, as there is nothing to wait for.
bool SettledForPress(Scene& scene, Vec2 pixel) {
  const Ref<Node> target = PointerRouter::PressTarget(scene.HitTest(pixel));
  return !target || PointerRouter::Stood(target, scene.Time().now);
}

void TakeAsSeen(Node& node) {
  // This is the same subtraction as in Stood, whose comparison then just holds.
  PointerRouter::Backdate(node, node.GetScene().Time().now - PressSettleSeconds);
}

ShownTimes ShownTimesBelow(Node& root) {
  ShownTimes times;
  PointerRouter::EachBelow(root, "", [&](Node& node, const std::string& path) { times[path] = node.ShownSince(); });
  return times;
}

void KeepShownTimes(Node& root, const ShownTimes& times) {
  PointerRouter::EachBelow(root, "", [&](Node& node, const std::string& path) {
    if (const auto kept = times.find(path); kept != times.end()) {
      // Stops at the new root, so the nodes above it keep their own times.
      PointerRouter::Backdate(node, kept->second, &root);
    }
  });
}

void PointerRouter::Handle(const PointerDown& event) {
  // A press that never got its PointerUp ends here, without a click.
  Release();
  const Ref<Node> hit = scene.HitTest(event.position);
  Hover(hit);
  const double now = scene.Time().now;
  const Ref<Node> target = AimedTarget(hit, now);
  // The hit is kept even when the target is empty: a press on a button too new to click can still
  // start a drag.
  press = Press{.start = event.position, .began = now, .hit = hit, .target = target};
  // Pressing anywhere but on the selected node takes the keyboard away from it. Nothing is
  // selected here in its place.
  if (target != scene.Selected()) {
    scene.Select({});
  }
  for (const Ref<Node>& node : Lineage(hit)) {
    Notify(node, &Behaviour::OnTouchWithin);
  }
  Notify(target, [&](Behaviour& behaviour) { behaviour.OnPointerDown(event.position); });
}

void PointerRouter::Handle(const PointerMove& event) {
  Hover(scene.HitTest(event.position));
  // While no behaviour takes the drag, dragged stays false, so each further move past the
  // threshold asks again with the travel so far.
  if (press && !press->dragged && Distance(press->start, event.position) > DragThresholdPixels) {
    TryStartDrag(event.position);
  }
  if (press) {
    // The move that starts a drag also arrives here, so OnDragStart is followed at once by an
    // OnDrag at the same position.
    NotifyDragger(press->dragger, [&](Behaviour& behaviour) { behaviour.OnDrag(event.position); });
  }
}

void PointerRouter::Handle(const PointerUp& event) {
  // The hit test comes before Release, whose callbacks may change what lies under the pointer.
  const Ref<Node> under = PressTarget(scene.HitTest(event.position));
  // Two empty handles compare equal, but Notify ignores an empty node, so no click comes of it.
  if (const Ref<Node> pressed = Release(); pressed == under) {
    Notify(pressed, &Behaviour::OnClick);
  }
}

void PointerRouter::Handle(const PointerLeave& /*event*/) {
  Release();
  Hover({});
}

void PointerRouter::Handle(const Wheel& event) {
  bool used = false;
  for (const Ref<Node>& node : Lineage(scene.HitTest(event.position))) {
    // Once a behaviour has used the wheel, the short circuit keeps it from the others, so the
    // innermost taker wins.
    Notify(node, [&](Behaviour& behaviour) { used = used || behaviour.OnWheel(event.notches); });
  }
}

std::vector<Ref<Node>> PointerRouter::Lineage(const Ref<Node>& node) {
  std::vector<Ref<Node>> lineage;
  for (Ref<Node> each = node; each; each = each->Parent()) {
    lineage.push_back(each);
  }
  return lineage;
}

Ref<Behaviour> PointerRouter::Innermost(const Ref<Node>& hit, const std::function<bool(Behaviour&)>& test) {
  for (const Ref<Node>& node : Lineage(hit)) {
    if (Behaviour* found = node->FindRunning(test)) {
      return *found;
    }
  }
  return {};
}

Ref<Node> PointerRouter::PressTarget(const Ref<Node>& hit) {
  return Innermost(hit, &Behaviour::TakesPresses);
}

void PointerRouter::Backdate(Node& node, double seen, const Node* top) {
  for (Node* each = &node; each != nullptr; each = each->parent) {
    // The minimum can only make a node older, so a node seen even earlier keeps its time.
    each->shownSince = std::min(each->shownSince, seen);
    if (each == top) {
      break;
    }
  }
}

void PointerRouter::EachBelow(Node& node, const std::string& path,
                              const std::function<void(Node&, const std::string&)>& visit) {
  // Siblings of one name are told apart by a count: the second "Row" in the first "List" is
  // "/List#0/Row#1". Destroyed children are passed over without using up a number.
  std::map<std::string, int> seenNames;
  for (const std::unique_ptr<Node>& child : node.children) {
    if (child->IsDestroyed()) {
      continue;
    }
    const std::string childPath = fmt::format("{}/{}#{}", path, child->name, seenNames[child->name]++);
    visit(*child, childPath);
    EachBelow(*child, childPath, visit);
  }
}

// The newest node of the lineage decides, so an old button in a panel shown just now is as new as
// the panel. At time 10.0, a panel shown at 9.8 fails Stood, which asks for 9.7 or earlier.
double PointerRouter::ShownSince(const Ref<Node>& node) {
  double latest = -std::numeric_limits<double>::infinity();
  for (const Ref<Node>& each : Lineage(node)) {
    latest = std::max(latest, each->ShownSince());
  }
  return latest;
}

Ref<Node> PointerRouter::AimedTarget(const Ref<Node>& hit, double now) {
  const Ref<Node> target = PressTarget(hit);
  // A button that is off for a moment (a chip while the chips slide) still takes the press: whether it is a click is
  // decided when the finger is lifted, so a player who taps on as fast as the board moves loses no tap.
  return target && Stood(target, now) ? target : Ref<Node>();
}

void PointerRouter::Notify(const Ref<Node>& node, const std::function<void(Behaviour&)>& action) {
  if (node) {
    node->Notify(action);
  }
}

// Speaks to the one behaviour that took the drag, not to the others on its node, and passes it
// over if it has stopped running.
void PointerRouter::NotifyDragger(const Ref<Behaviour>& dragger, const std::function<void(Behaviour&)>& action) const {
  if (dragger && dragger->IsRunning()) {
    scene.Guarded(dragger->GetNode(), [&] { action(*dragger); });
  }
}

void PointerRouter::Hover(const Ref<Node>& hit) {
  const std::vector<Ref<Node>> now = Lineage(hit);
  // Exits are sent before enters, and nodes in both lineages hear nothing. The loops use local
  // copies, so a callback that changes hovered does not disturb them.
  const std::vector<Ref<Node>> before = std::exchange(hovered, now);
  for (const Ref<Node>& node : before) {
    if (!Holds(now, node)) {
      Notify(node, &Behaviour::OnPointerExit);
    }
  }
  for (const Ref<Node>& node : now) {
    if (!Holds(before, node)) {
      Notify(node, &Behaviour::OnPointerEnter);
    }
  }
}

void PointerRouter::TryStartDrag(Vec2 position) {
  const Vec2 travel = position - press->start;
  const Ref<Behaviour> dragger = Innermost(press->hit, [&](Behaviour& each) { return each.TakesDrag(travel); });
  if (!dragger) {
    return;
  }
  press->dragger = dragger;
  press->dragged = true;
  // When another node takes the drag, the target is let go now and emptied, so Release does not
  // send it a second OnPointerUp. A target that drags itself is let go only in Release.
  if (press->target != Ref<Node>(dragger)) {
    Notify(std::exchange(press->target, {}), &Behaviour::OnPointerUp);
  }
  NotifyDragger(dragger, [&](Behaviour& behaviour) { behaviour.OnDragStart(position); });
}

Ref<Node> PointerRouter::Release() {
  // The press is cleared before the callbacks, so a Release reached from inside one finds nothing
  // to end.
  const std::optional<Press> ended = std::exchange(press, std::nullopt);
  if (!ended) {
    return {};
  }
  Notify(ended->target, &Behaviour::OnPointerUp);
  NotifyDragger(ended->dragger, &Behaviour::OnDragEnd);
  // Asked after the callbacks, so a button that they hid and showed again counts as renewed too.
  const bool renewed = ended->target && ShownSince(ended->target) >= ended->began;
  return ended->dragged || renewed ? Ref<Node>() : ended->target;
}

}  // namespace Vusk
