// Short vibrations for taps and rewards, while the haptics setting is on.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class HapticFeedback : public Controller {
 public:
  using Controller::Controller;

  /// The defaults are the pulse of a tap. One that follows another too closely is dropped.
  void HapticPulse(int milliseconds = 12, int amplitude = 35);

 private:
  /// Long enough ago to let the first pulse through.
  double lastHaptic = -10;
};

}  // namespace Vusk::UI
