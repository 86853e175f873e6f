#include "platform/desktop/graphics/frame_presenter.hpp"

#include <algorithm>
#include <utility>

namespace Vusk {

Presented FramePresenter::Show(const DrawList& frame, Vec2 windowPixels, const Rect& area, Color margin) {
  if (!target || target->Size() != frame.screenSize) {
    target.emplace(renderer.Resolver(), static_cast<int>(frame.screenSize.x), static_cast<int>(frame.screenSize.y),
                   window);
    damage.Forget();
    underlaid.reset();
  }
  if (wholeFrames > 0) {
    --wholeFrames;
    damage.Forget();
  }
  const Damage changed = damage.Update(frame, target->Size(), underlaid.value_or(0));
  const std::uint32_t unchanged = changed.unchangedIndices;
  // Where a piece that it holds changes in its place (a countdown's new second), it is mended as the frame is drawn;
  // one that changes frame after frame had better lie above it.
  const bool stale = underlaid && !changed.underlayStale.empty();
  const bool lost = underlaid && (changed.underlayLost || (stale && mendedLast));
  mendedLast = stale && !lost;
  if (lost) {
    underlaid.reset();
    // One that served only a few frames had better wait longer for the next to settle.
    framesToSettle = servedFrames < FramesWorthDrawing ? std::min(2 * framesToSettle, MostFramesToSettle) : 1;
  }
  // The underlay is drawn again only once frames have begun to change at the same place twice running (or longer, as
  // above), so that a change beneath it for one frame (a countdown's new second) or an animation that changes from
  // another piece each frame does not have it drawn at every frame; one that is still of use, but holds less than it
  // could, waits longer.
  sameStart = unchanged == std::exchange(lastUnchanged, unchanged) ? sameStart + 1 : 0;
  const bool redraw =
      unchanged > 0 && (underlaid ? *underlaid < unchanged && sameStart >= FramesToGrow : sameStart >= framesToSettle);
  Presented shown{.drawn = true, .whole = changed.whole};
  if (changed.whole) {
    renderer.Draw(frame, *target, changed);
    target->ShowWhole(windowPixels, area, margin);
  } else if (!changed.areas.empty()) {
    target->BeginPart(area, windowKept);
    if (redraw) {
      renderer.DrawUnderlay(frame, *target, unchanged);
      underlaid = unchanged;
      ++underlaysDrawn;
      servedFrames = 0;
    }
    if (underlaid) {
      ++overUnderlay;
      ++servedFrames;
    }
    renderer.Draw(frame, *target, changed, underlaid.value_or(0));
    shown.areas = target->ShowPart(changed.areas, windowPixels, area, margin, windowKept);
  } else {
    return {};
  }
  windowKept = true;
  return shown;
}

void FramePresenter::Forget() {
  damage.Forget();
  underlaid.reset();
  wholeFrames = 2;
}

}  // namespace Vusk
