// What buttons and input fields share: they can be disabled, pressed and selected, and tint a graphic to show it.
#pragma once

#include "platform/scene/graphic.hpp"

namespace Vusk {

struct Tints {
  Color normal = Color::White;
  Color highlighted{0.96F, 0.96F, 0.96F, 1};
  Color pressed{0.78F, 0.78F, 0.78F, 1};
  Color selected{0.96F, 0.96F, 0.96F, 1};
  Color disabled{0.78F, 0.78F, 0.78F, 0.5F};

  /// For a control that looks the same in every state.
  static constexpr Tints None() { return {Color::White, Color::White, Color::White, Color::White, Color::White}; }
};

class Control : public Behaviour {
 public:
  Tints tints;

  /// The control's own switch.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Its own switch and that of every canvas group above it.
  bool AcceptsInput() const;

  /// At first the graphic that the node had when the control was added.
  Ref<Graphic> TargetGraphic() const { return target; }
  /// Also makes the graphic a raycast target.
  void SetTargetGraphic(const Ref<Graphic>& graphic);
  /// Whether what is drawn over the target (a title, an icon, a badge) fades with it: each graphic below the node,
  /// short of another control's, takes the alpha of the target's tint. A disabled control then reads as disabled even
  /// where its fill is the colour beneath it. Off at first.
  bool ContentFades() const { return contentFades; }
  void SetContentFades(bool value = true);

 protected:
  void OnAttach() override;
  void OnDisable() override;
  void LateUpdate(const FrameTime& time) override;
  void OnPointerEnter() override { hovered = true; }
  void OnPointerExit() override { hovered = false; }
  bool TakesPresses() const override { return true; }
  void OnPointerDown(Vec2 position) override;
  void OnPointerUp() override { pressed = false; }

 private:
  Color WantedTint() const;
  void ApplyTint(Color tint);
  void TintContent(const Node& node, Color tint) const;

  Ref<Graphic> target;
  std::optional<Color> fadeTo;  ///< Unset until the first frame, which shows its tint at once.
  Color fadeFrom;
  float fadeSeconds = 0;
  bool interactable = true;
  bool contentFades = false;
  bool hovered = false;
  bool pressed = false;
};

}  // namespace Vusk
