/*
 * Sends pointer events to a scene and checks what they hit, click, tint and scroll. A press counts
 * as a click only if the button has stood there for a while, so most tests settle the scene before
 * tapping. Events are handled when dispatched, while fades, coasting and layout move on with
 * frames. Errors that a test provokes are taken from the log before the fixture's teardown looks
 * at it.
 */
#include "tests/scene/stage.hpp"

namespace Vusk::Testing {
namespace {

using Pointer = Stage;

TEST_F(Pointer, HitsTheTopmostTargetThatIsNotMaskedOrHidden) {
  const Ref<Node> back = Box(canvas, {0, 0, 300, 300})->Add<Image>()->SetRaycastTarget();
  const Ref<Node> mask = Box(canvas, {0, 0, 100, 100})->Add<RectMask>();
  // A fully transparent graphic still takes the pointer.
  const Ref<Node> front = Box(mask, {50, 50, 100, 100})->Add<Image>(Color::Clear)->SetRaycastTarget();
  const Ref<Node> diamond = Box(canvas, {200, 200, 80, 80})->SetRotation(45).Add<Image>()->SetRaycastTarget();
  // Covers the whole canvas on top of the rest but is no raycast target, so it must not block a
  // hit.
  Box(canvas, {0, 0, 360, 800})->Add<Image>();

  EXPECT_EQ(scene.HitTest({75, 75}), front);
  EXPECT_EQ(scene.HitTest({125, 75}), back);
  // The turned square reaches 40 * √2, about 56.6, from its centre (240, 240) along each axis.
  // This point is 50 away and inside; (203, 203) lies in the unturned square, but 37 + 37 = 74 is
  // outside the turned one.
  EXPECT_EQ(scene.HitTest({190, 240}), diamond);
  EXPECT_EQ(scene.HitTest({203, 203}), back);
  EXPECT_FALSE(scene.HitTest({350, 700}));
  mask->Add<CanvasGroup>()->blocksPointer = false;
  EXPECT_EQ(scene.HitTest({75, 75}), back);
  diamond->SetScale(0);
  back->SetActive(false);
  EXPECT_FALSE(scene.HitTest({240, 240}));
}

TEST_F(Pointer, ClicksTheInnermostButtonOnlyWhenReleasedOnIt) {
  std::string clicks;
  const Ref<Button> card = AddButton(Box(canvas, {0, 0, 200, 200}), [&] { clicks += "card "; });
  const Ref<Button> inner = AddButton(Box(card, {0, 0, 50, 50}), [&] { clicks += "inner "; });
  Settle();
  Tap({20, 20});
  Tap({100, 100});
  Drag({100, 100}, {150, 150});
  EXPECT_EQ(std::exchange(clicks, {}), "inner card card ");

  // Pressed on the inner button and released on the card: neither is clicked, though the card
  // encloses both points.
  Drag({20, 20}, {100, 100});
  scene.Dispatch(PointerDown{{20, 20}});
  scene.Dispatch(PointerLeave{});
  scene.Dispatch(PointerUp{{20, 20}});
  // A disabled button still takes the press, so the tap does not fall through to the card.
  inner->SetInteractable(false);
  Tap({20, 20});
  canvas->Add<CanvasGroup>()->interactable = false;
  Tap({100, 100});
  EXPECT_EQ(clicks, "");
}

TEST_F(Pointer, ClicksOnlyWhatHasStoodUnderThePointerAndTookThePress) {
  int clicks = 0;
  Ref<Node> screen;
  Ref<Button> button;
  // Assigns to the shared handles, so the callbacks in the table reach the current screen and
  // button and not those of an earlier case.
  const auto build = [&] {
    screen = Box(canvas, {0, 0, 200, 200}, "Screen");
    button = AddButton(Box(screen, {0, 0, 100, 100}), [&] { ++clicks; });
  };
  const auto rebuild = [&] {
    screen->Destroy();
    build();
  };
  // Being made, shown again or renewed restarts the wait before a button can be clicked; moving it
  // or switching it off does not. Whether it is interactable matters at the release, so a button
  // that is off during the press can still click. A press belongs to the very button it landed on:
  // a replacement is not clicked even after it has settled.
  const struct {
    const char* what;
    std::function<void()> beforeDown;
    std::function<void()> whileHeld;
    int clicks;
  } cases[] = {
      {"a button that has stood there", {}, {}, 1},
      {"one that has just been made in place of another", rebuild, {}, 0},
      {"one that has just been shown again",
       [&] {
         screen->SetActive(false);
         Frames();
         screen->SetActive(true);
       },
       {},
       0},
      {"one whose screen has just been renewed", [&] { screen->Renew(); }, {}, 0},
      {"one that was off for a moment when the finger came down, as a sliding chip is",
       [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }, 1},
      {"one that has only just slid into place, as a chip does",
       [&] { button->GetNode().SetPosition(button->GetNode().Position() + Vec2{5, 5}); },
       {},
       1},
      {"one renewed while it was held", {}, [&] { screen->Renew(); }, 0},
      {"one replaced while it was held",
       {},
       [&] {
         rebuild();
         Settle();
       },
       0},
  };
  for (const auto& [what, beforeDown, whileHeld, expected] : cases) {
    build();
    Settle();
    clicks = 0;
    if (beforeDown) {
      beforeDown();
    }
    // No frame runs between the change and the press, so the button has had no time to settle.
    scene.Dispatch(PointerDown{{20, 20}});
    Frames();
    if (whileHeld) {
      whileHeld();
    }
    Frames();
    scene.Dispatch(PointerUp{{20, 20}});
    EXPECT_EQ(clicks, expected) << what;
    Settle();
    // Shows that a refused press leaves nothing behind: the same button takes the next tap.
    Tap({20, 20});
    EXPECT_EQ(clicks, expected + 1) << what << ", once it has stood there for a moment";
    screen->Destroy();
  }
}

TEST_F(Pointer, LetsAClickDestroyItsOwnButtonAndThrow) {
  const Ref<Node> sheet = Box(canvas, {0, 0, 200, 200});
  // Long enough to live on the heap with common string implementations, so a handler freed while
  // it runs would likely show up as a damaged message.
  const std::string captured(100, 'x');
  const Ref<Button> button = AddButton(Box(sheet, {0, 0, 50, 50}, "Close"));
  button->onClick = [&, captured] {
    // Drops the stored function while it is running; its captures are still needed for the throw
    // below.
    button->onClick = nullptr;
    sheet->Destroy();
    throw std::runtime_error(captured);
  };
  Settle();
  Tap({20, 20});
  Tap({20, 20});
  Frames();
  // The button pressed last has been freed by now, so moving the pointer must not reach for it.
  scene.Dispatch(PointerMove{{30, 30}});
  EXPECT_EQ(std::exchange(log.errors, {}), std::vector{"Exception in \"Close\": " + captured});
}

TEST_F(Pointer, FadesTheTintOfTheTargetGraphic) {
  const Ref<Button> button = AddButton(Box(canvas, {0, 0, 50, 50}));
  const auto drawn = [&] { return scene.Draw().vertices.at(0).color; };
  button->SetInteractable(false);
  Frames();
  EXPECT_EQ(drawn(), button->tints.disabled) << "a button that is born disabled must not flash";
  button->SetInteractable(true);
  // Three frames are 0.05 s, which catches the fade part of the way; the seven below, about 0.117
  // s, are enough to finish it.
  Frames(3);
  EXPECT_NEAR(drawn().a, 0.75, 0.01);
  Settle();
  scene.Dispatch(PointerDown{{20, 20}});
  Frames(7);
  EXPECT_EQ(drawn(), button->tints.pressed);
}

// Fills the view with 20 rows of 100, so the content is 2000 high in a view of 200 and can scroll
// by 1800.
class Scrolling : public Stage {
 protected:
  Scrolling() {
    for (int i = 0; i < 20; ++i) {
      AddButton(view->Content()->AddChild("Row")->Add<LayoutElement>()->SetHeight(100), [this] { ++clicks; });
    }
  }

  // The content hangs from the view's top edge, so this is 0 at the top and grows as the content
  // moves up.
  float Offset() const { return view->Content()->Position().y; }

  Ref<ScrollView> view = AddScrollView();
  int clicks = 0;
};

TEST_F(Scrolling, ADragCancelsTheClickAndCoastsToAStop) {
  Settle();
  // 9 pixels in all stay below the drag threshold, so this is still a click.
  Drag({50, 20}, {50, 29});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Offset(), 0);

  Drag({50, 20}, {50, 170});
  EXPECT_EQ(clicks, 1);
  // Each step is 15 pixels. The first passes the threshold and becomes the starting point, which
  // leaves 150 - 15 = 135.
  EXPECT_NEAR(Offset(), 135, 0.01) << "it follows the finger from the step that passed the threshold";
  Frames(300);
  const float rest = Offset();
  EXPECT_GT(rest, 300);
  Frames();
  EXPECT_EQ(Offset(), rest);
}

TEST_F(Scrolling, WhatHasJustAppearedCanBeScrolledThoughNotClicked) {
  Drag({50, 20}, {50, 170});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(Offset(), 100);
}

TEST_F(Scrolling, ATouchStopsTheCoasting) {
  Drag({50, 20}, {50, 170});
  // No frame has run since the release, so the view is stopped before it has coasted at all.
  scene.Dispatch(PointerDown{{50, 50}});
  const float held = Offset();
  Frames(5);
  EXPECT_EQ(Offset(), held);
}

TEST_F(Scrolling, StaysWithinTheContent) {
  scene.Dispatch(Wheel{{50, 50}, -2});
  EXPECT_EQ(Offset(), 48);
  // Five steps of 24 are more than the 48 scrolled so far, so the view stops at the top, where the
  // normalized position is 1.
  scene.Dispatch(Wheel{{50, 50}, 5});
  EXPECT_EQ(view->NormalizedPosition(), 1);
  view->SetNormalizedPosition(0);
  EXPECT_EQ(Offset(), 1800);

  // One row less leaves 1900 - 200 = 1700 to scroll. The offset is pulled back only once a frame
  // has laid the content out again.
  view->Content()->Child(0)->Destroy();
  Frames();
  EXPECT_EQ(Offset(), 1700);
  view->Content()->DestroyChildren();
  Frames();
  EXPECT_EQ(Offset(), 0);
  // With nothing to scroll, the position counts as the top rather than a division by zero.
  EXPECT_EQ(view->NormalizedPosition(), 1);
}

}  // namespace
}  // namespace Vusk::Testing
