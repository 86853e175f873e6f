/*
 * Drops a pulse that comes within 0.08 seconds of the last one sent.
 */
#include "app/feedback/haptic_feedback.hpp"

#include "app/vusk_app.hpp"
#include "platform/host/host.hpp"

namespace Vusk::UI {

void HapticFeedback::HapticPulse(int milliseconds, int amplitude) {
  constexpr double ShortestGapSeconds = 0.08;
  if (app.progress.Data().haptics && host.Time() - lastHaptic >= ShortestGapSeconds) {
    // Dropped pulses leave this alone, so steady tapping cannot hold back the next one.
    lastHaptic = host.Time();
    host.device.Vibrate(milliseconds, amplitude);
  }
}

}  // namespace Vusk::UI
