// Shrinks a button slightly while it is held.
#pragma once

#include <functional>

#include "platform/widgets/button.hpp"

namespace Vusk::UI {

class VuskPressFeedback final : public Behaviour {
 public:
  VuskPressFeedback(Ref<Button> owner, std::function<bool()> motionIsReduced)
      : button(std::move(owner)), reducedMotion(std::move(motionIsReduced)) {}

  /// The scale at rest, for an owner that pulses the button.
  float ambientScale = 1;

 private:
  void Update(const FrameTime& time) override;
  void OnDisable() override;
  void OnPointerDown(Vec2 /*position*/) override { pressed = Interactable(); }
  void OnPointerUp() override { pressed = false; }
  void OnPointerExit() override { pressed = false; }
  bool Interactable() const { return button && button->AcceptsInput(); }

  Ref<Button> button;
  std::function<bool()> reducedMotion;
  bool pressed = false;
};

}  // namespace Vusk::UI
