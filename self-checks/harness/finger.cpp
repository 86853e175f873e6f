#include "self-checks/harness/finger.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/pointer_router.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/widgets.hpp"
#include "self-checks/harness/check_failed.hpp"

namespace Vusk::QA {
namespace {

std::string PathOf(const Ref<Node>& node) {
  const Ref<Node> parent = node->Parent();
  return parent && parent->Parent() ? PathOf(parent) + "/" + node->Name() : node->Name();
}

/// As a drag of the finger would, when the button lies in a scroll view but outside its window.
void ScrollIntoView(const Ref<Node>& node) {
  const Ref<ScrollView> scroll = node->Enclosing<ScrollView>();
  if (!scroll || !node->IsWithin(scroll->Content())) {
    return;
  }
  const Rect window = scroll->Viewport()->LocalRect();
  const float centre = node->BoundsIn(scroll->Viewport()).Centre().y;
  const float range = std::max(0.0F, scroll->Content()->Height() - scroll->Viewport()->Height());
  if (window.Widened(-1).Contains({window.Centre().x, centre}) || range <= 0) {
    return;
  }
  // The offset grows as the content goes up, which brings what lies below the window into it.
  const float offset = (1 - scroll->NormalizedPosition()) * range + window.Centre().y - centre;
  scroll->StopMovement();
  scroll->SetNormalizedPosition(1 - Clamp(offset, 0, range) / range);
}

Vec2 CentreOf(const Ref<Button>& button) {
  return button->GetNode().WorldBounds().Centre();
}

}  // namespace

std::string WhyUnreachable(Scene& scene, const Ref<Button>& button) {
  if (!button) {
    return "is not on the screen";
  }
  if (!button->GetNode().IsActiveInHierarchy() || !button->IsRunning()) {
    return "is hidden";
  }
  scene.UpdateLayout();
  ScrollIntoView(button->GetNode());
  const Vec2 centre = CentreOf(button);
  const Ref<Node> hit = scene.HitTest(centre);
  if (!hit) {
    return fmt::format("cannot be touched at its centre ({:.0f}, {:.0f})", centre.x, centre.y);
  }
  if (hit->Enclosing<Control>().Get() != button.Get()) {
    return "lies under " + PathOf(hit);
  }
  return "";
}

std::string WhyNotPressed(Scene& scene, const Ref<Button>& button) {
  std::string reason = WhyUnreachable(scene, button);
  if (reason.empty() && !button->AcceptsInput()) {
    reason = "does not take presses";
  }
  return reason;
}

std::string Unpressed(const std::string& name, const std::string& reason) {
  return fmt::format("The button \"{}\" {}", name, reason);
}

void TapCentre(Scene& scene, const Ref<Button>& button) {
  const Vec2 centre = CentreOf(button);
  // A scenario has found the button before it presses it, as a player who has seen it.
  TakeAsSeen(button->GetNode());
  scene.Dispatch(PointerDown{centre});
  scene.Dispatch(PointerUp{centre});
  scene.Dispatch(PointerLeave{});
}

void Press(Scene& scene, const Ref<Button>& button, const std::string& name) {
  const std::string reason = WhyNotPressed(scene, button);
  Check(reason.empty(), Unpressed(name, reason));
  TapCentre(scene, button);
}

}  // namespace Vusk::QA
