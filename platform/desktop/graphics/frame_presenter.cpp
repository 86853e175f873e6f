#include "platform/desktop/graphics/frame_presenter.hpp"

#include <utility>

namespace Vusk {

bool FramePresenter::Show(const DrawList& frame, Vec2 windowPixels, const Rect& area, Color margin) {
  if (!target || target->Size() != frame.screenSize) {
    target.emplace(renderer.Resolver(), static_cast<int>(frame.screenSize.x), static_cast<int>(frame.screenSize.y));
    Forget();
  }
  const Damage changed = damage.Update(frame, target->Size());
  const std::uint32_t unchanged = changed.unchangedIndices;
  if (underlaid && *underlaid > unchanged) {
    underlaid.reset();  // It holds a piece that has changed since.
  }
  // The underlay is drawn again only once frames have begun to change at the same place twice running, so that a
  // change beneath it for one frame (a countdown's new second) or an animation that changes from another piece each
  // frame does not have it drawn at every frame; one that is still of use, but holds less than it could, waits longer.
  sameStart = unchanged == std::exchange(lastUnchanged, unchanged) ? sameStart + 1 : 0;
  const bool redraw =
      unchanged > 0 && (underlaid ? *underlaid < unchanged && sameStart >= FramesToGrow : sameStart >= 1);
  if (changed.whole) {
    renderer.Draw(frame, *target, changed);
    target->ShowWhole(windowPixels, area, margin);
  } else if (!changed.areas.empty()) {
    target->BeginPart();
    if (redraw) {
      renderer.DrawUnderlay(frame, *target, unchanged);
      underlaid = unchanged;
    }
    if (underlaid) {
      ++overUnderlay;
    }
    renderer.Draw(frame, *target, changed, underlaid.value_or(0));
    target->ShowPart(changed.areas, windowPixels, area, margin);
  } else {
    return false;
  }
  return true;
}

void FramePresenter::Forget() {
  damage.Forget();
  underlaid.reset();
}

}  // namespace Vusk
