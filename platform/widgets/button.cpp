#include "platform/widgets/button.hpp"

namespace Vusk {

void Button::Invoke() const {
  // A copy, so that the action survives replacing itself.
  if (const std::function<void()> action = onClick) {
    action();
  }
}

void Button::OnClick() {
  if (AcceptsInput()) {
    Invoke();
  }
}

}  // namespace Vusk
