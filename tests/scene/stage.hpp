// A bare scene with the game's font and a 360 × 800 canvas at one pixel to a unit.
#pragma once

#include <gtest/gtest.h>

#include "platform/desktop/system/folder_resources.hpp"
#include "platform/scene/pointer_router.hpp"
#include "platform/widgets/widgets.hpp"
#include "tests/support/recorded_log.hpp"

namespace Vusk::Testing {

class Stage : public ::testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.0F / 60;

  Stage() {
    scene.defaultFont = FolderResources(log).LoadFont("Fonts/NunitoSans-Regular");
    canvas->Add<Canvas>(Vec2(360, 800));
  }

  void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

  /// A child placed from its parent's bottom-left corner.
  static Ref<Node> Box(const Ref<Node>& parent, const Rect& rect, std::string name = "Box") {
    return parent->AddChild(std::move(name))->SetAnchor({0, 0}).SetOffsets(rect.Min(), rect.Max());
  }

  static Ref<Button> AddButton(const Ref<Node>& node, std::function<void()> action = {}) {
    node->Add<Image>();
    return node->Add<Button>(std::move(action));
  }

  /// A view of 200 × 200 in the screen's corner over an empty column.
  Ref<ScrollView> AddScrollView() {
    const Ref<Node> viewport = Box(canvas, {0, 0, 200, 200});
    viewport->Add<RectMask>();
    viewport->Add<Image>(Color::Clear)->SetRaycastTarget();
    const Ref<Node> content = viewport->AddChild("Content");
    content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5, 1}).SetOffsets({}, {});
    content->Add<VerticalLayout>()->SetExpandHeight(false);
    content->Add<ContentFitter>(Axis::Vertical);
    return viewport->Add<ScrollView>(viewport, content);
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      scene.Update({scene.Time().now + FrameSeconds, FrameSeconds});
      scene.LateUpdate();
      scene.Draw();
      scene.FreeDestroyed();
    }
  }

  /// Long enough for what was just made to take a press.
  void Settle() { Frames(static_cast<int>(PressSettleSeconds / FrameSeconds) + 1); }

  void Tap(Vec2 pixel) {
    scene.Dispatch(PointerDown{pixel});
    scene.Dispatch(PointerUp{pixel});
  }

  /// In ten steps, a frame each.
  void Drag(Vec2 from, Vec2 to) {
    scene.Dispatch(PointerDown{from});
    for (int step = 1; step <= 10; ++step) {
      scene.Dispatch(PointerMove{Lerp(from, to, static_cast<float>(step) / 10)});
      Frames();
    }
    scene.Dispatch(PointerUp{to});
  }

  RecordedLog log;
  Scene scene{log};
  Ref<Node> canvas = scene.Root()->AddChild("Canvas");
};

inline ::testing::AssertionResult Near(const Rect& actual, const Rect& expected) {
  if (Distance(actual.Min(), expected.Min()) < 0.01F && Distance(actual.Max(), expected.Max()) < 0.01F) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "it is " << actual.width << " × " << actual.height << " at " << actual.x
                                       << ", " << actual.y;
}

}  // namespace Vusk::Testing
