/*
 * Checks that a press by the harness succeeds only where a player's finger would. It must click
 * the button if a tap at its centre would reach it, and otherwise throw a CheckFailed that gives
 * the reason. The first test alters a fresh card and button for each case and compares the message
 * and the clicks; the second presses rows of a long scroll view that must first be brought into
 * view.
 */
#include "self-checks/harness/finger.hpp"

#include <functional>

#include "self-checks/harness/check_failed.hpp"
#include "tests/scene/stage.hpp"

namespace Vusk::Testing {
namespace {

using Finger = Stage;

TEST_F(Finger, PressesOnlyWhatATapAtTheCentreWouldPress) {
  // The change is made after the button is built, so whatever it adds to the card lies above the
  // button. An empty reason means that the press must go through.
  const struct {
    const char* name;
    std::function<void(const Ref<Node>& card, const Ref<Button>& button)> change;
    std::string reason;
  } cases[] = {
      {"plain", [](const Ref<Node>&, const Ref<Button>&) {}, ""},
      {"hidden", [](const Ref<Node>&, const Ref<Button>& button) { button->GetNode().SetActive(false); }, "is hidden"},
      {"disabled", [](const Ref<Node>&, const Ref<Button>& button) { button->SetInteractable(false); },
       "does not take presses"},
      {"locked card", [](const Ref<Node>& card, const Ref<Button>&) { card->Add<CanvasGroup>()->interactable = false; },
       "does not take presses"},
      {"covered",
       [](const Ref<Node>& card, const Ref<Button>&) {
         // From 40 to 60 on both axes, so it covers the centre at (50, 50). The corner box in the
         // next case ends at 20 and does not.
         Box(card, {40, 40, 20, 20}, "Veil")->Add<Image>()->SetRaycastTarget();
       },
       "lies under Canvas/Card/Veil"},
      {"covered at a corner",
       [](const Ref<Node>& card, const Ref<Button>&) { Box(card, {0, 0, 20, 20})->Add<Image>()->SetRaycastTarget(); },
       ""},
      {"under a picture that lets taps through",
       [](const Ref<Node>& card, const Ref<Button>&) { Box(card, {0, 0, 100, 100})->Add<Image>(); }, ""},
      {"behind a clear cover",
       [](const Ref<Node>& card, const Ref<Button>&) {
         // What takes the tap is being a raycast target, not being visible: this cover is wholly
         // transparent and blocks, while the plain picture above does not.
         Box(card, {0, 0, 100, 100}, "Glass")->Add<Image>(Color::Clear)->SetRaycastTarget();
       },
       "lies under Canvas/Card/Glass"},
  };
  for (const auto& [name, change, reason] : cases) {
    SCOPED_TRACE(name);
    int clicks = 0;
    const Ref<Node> card = Box(canvas, {0, 0, 100, 100}, "Card");
    const Ref<Button> button = AddButton(Box(card, {0, 0, 100, 100}, "Go"), [&] { ++clicks; });
    change(card, button);

    if (reason.empty()) {
      QA::Press(scene, button, "Дальше");
      EXPECT_EQ(clicks, 1);
    } else {
      // The message matters as well as the type, so the exception is caught here instead of by
      // EXPECT_THROW.
      try {
        QA::Press(scene, button, "Дальше");
        ADD_FAILURE() << "pressed";
      } catch (const QA::CheckFailed& failure) {
        // The message uses the name handed to Press, not that of the node, which is "Go".
        EXPECT_EQ(failure.what(), "The button \"Дальше\" " + reason);
      }
      // A refusal must come before the click, not after it.
      EXPECT_EQ(clicks, 0);
    }
    // The next case builds its own "Card", so this one is cleared away first.
    card->Destroy();
    Frames();
  }
}

TEST_F(Finger, ScrollsAButtonIntoViewAsADragWould) {
  const Ref<ScrollView> view = AddScrollView();
  std::vector<int> clicks;
  std::vector<Ref<Button>> rows;
  for (int i = 0; i < 20; ++i) {
    const Ref<Node> row = view->Content()->AddChild("Row")->Add<LayoutElement>()->SetHeight(100);
    // The index is captured by value, since the loop's variable is gone by the time of a click.
    rows.push_back(AddButton(row, [&clicks, i] { clicks.push_back(i); }));
  }
  // The layout has to place the rows before a press can find them.
  Frames();

  // Going from the last row to the first makes the view scroll one way and then back.
  QA::Press(scene, rows[19], "last");
  QA::Press(scene, rows[10], "middle");
  QA::Press(scene, rows[0], "first");
  EXPECT_EQ(clicks, (std::vector{19, 10, 0}));
  // Row 0 lies at the top, which is position 1.
  EXPECT_EQ(view->NormalizedPosition(), 1);

  // The row itself stays active; hiding the view around it is enough to refuse the press.
  view->GetNode().SetActive(false);
  EXPECT_THROW(QA::Press(scene, rows[5], "hidden"), QA::CheckFailed);
}

}  // namespace
}  // namespace Vusk::Testing
