// A control that runs an action when it is clicked.
#pragma once

#include <functional>

#include "platform/widgets/control.hpp"

namespace Vusk {

class Button final : public Control {
 public:
  explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

  /// May be empty. It may destroy the button or replace itself.
  std::function<void()> onClick;

  /// Runs the action, whether or not the button is interactable.
  void Invoke() const;

 private:
  void OnClick() override;
};

}  // namespace Vusk
