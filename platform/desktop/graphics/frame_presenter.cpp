#include "platform/desktop/graphics/frame_presenter.hpp"

namespace Vusk {

bool FramePresenter::Show(const DrawList& frame, Vec2 windowPixels, const Rect& area, Color margin) {
  if (!target || target->Size() != frame.screenSize) {
    target.emplace(renderer.Resolver(), static_cast<int>(frame.screenSize.x), static_cast<int>(frame.screenSize.y));
    Forget();
  }
  const Damage changed = damage.Update(frame, target->Size());
  if (changed.whole) {
    renderer.Draw(frame, *target, changed);
    target->ShowWhole(windowPixels, area, margin);
  } else if (!changed.areas.empty()) {
    target->BeginPart();
    renderer.Draw(frame, *target, changed);
    target->ShowPart(changed.areas, windowPixels, area, margin);
  } else {
    return false;
  }
  return true;
}

void FramePresenter::Forget() {
  damage.Forget();
}

}  // namespace Vusk
