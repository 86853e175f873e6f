/*
 * Tracks a control's interaction state and shows it by tinting a target graphic, with its content
 * if asked. Each LateUpdate works out the wanted tint and fades towards it. An empty fadeTo means
 * that no tint has been shown yet, so the next one appears without a fade.
 */
#include "platform/widgets/control.hpp"

#include "platform/scene/canvas_group.hpp"
#include "platform/scene/scene.hpp"

namespace Vusk {
namespace {

constexpr float FadeDuration = 0.1F;

}  // namespace

bool Control::AcceptsInput() const {
  // The walk starts at the control's own node, and one enabled group that is not interactable is
  // enough to block input.
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    if (const CanvasGroup* group = IfEnabled(node->roles.canvasGroup); group != nullptr && !group->interactable) {
      return false;
    }
  }
  return interactable;
}

void Control::SetTargetGraphic(const Ref<Graphic>& graphic) {
  // The old graphic would otherwise keep the tint of the last state.
  if (target) {
    target->SetTint(Color::White);
  }
  target = graphic;
  fadeTo.reset();
  if (target) {
    target->SetRaycastTarget();
  }
}

void Control::SetContentFades(bool value) {
  // Reset while the flag is still on; afterwards ApplyTint no longer reaches the content.
  if (contentFades && !value) {
    TintContent(GetNode(), Color::White);
  }
  contentFades = value;
}

void Control::ApplyTint(Color tint) {
  if (target) {
    target->SetTint(tint);
  }
  if (contentFades) {
    // Content takes only the opacity of the state, not its colour.
    TintContent(GetNode(), Color::White.WithAlpha(tint.a));
  }
}

void Control::TintContent(const Node& node, Color tint) const {
  for (const std::unique_ptr<Node>& child : node.OwnedChildren()) {
    if (child->Get<Control>()) {
      // Skips the nested control's whole subtree too.
      continue;  // It shows its own state.
    }
    if (child->roles.graphic != nullptr && child->roles.graphic != target.Get()) {
      child->roles.graphic->SetTint(tint);
    }
    TintContent(*child, tint);
  }
}

void Control::OnAttach() {
  SetTargetGraphic(GetNode().Get<Graphic>());
}

void Control::OnDisable() {
  hovered = false;
  pressed = false;
  fadeTo.reset();
  ApplyTint(Color::White);
}

void Control::OnPointerDown(Vec2 /*position*/) {
  if (AcceptsInput()) {
    pressed = true;
    GetScene().Select(GetNode());
  }
}

Color Control::WantedTint() const {
  // The order sets the precedence: disabled beats pressed, pressed beats selected, and selected
  // beats hovered.
  if (!AcceptsInput()) {
    return tints.disabled;
  }
  if (pressed) {
    return tints.pressed;
  }
  if (GetScene().Selected().Get() == &GetNode()) {
    return tints.selected;
  }
  return hovered ? tints.highlighted : tints.normal;
}

void Control::LateUpdate(const FrameTime& time) {
  if (!target) {
    return;
  }
  if (const Color wanted = WantedTint(); fadeTo != wanted) {
    // Starting from the tint on show keeps an interrupted fade from jumping.
    fadeFrom = fadeTo ? target->Tint() : wanted;
    fadeTo = wanted;
    fadeSeconds = 0;
  }
  fadeSeconds += time.delta;
  // At 0.025 of 0.1 seconds the tint is a quarter of the way; from 0.1 on it is exactly the wanted
  // one.
  ApplyTint(fadeSeconds < FadeDuration ? Lerp(fadeFrom, *fadeTo, fadeSeconds / FadeDuration) : *fadeTo);
}

}  // namespace Vusk
