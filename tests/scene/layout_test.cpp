/*
 * Checks the sizes and places that layout groups and fitters give their children, mostly by
 * comparing world bounds after one layout pass. The two table tests cover the directions along and
 * across a group, with a fresh group for each case. The others follow changes through nested
 * groups, check when a pass leaves a child alone, and check that fitters see the size just given
 * to their parent.
 */
#include "tests/scene/stage.hpp"

namespace Vusk::Testing {
namespace {

using Layout = Stage;

// Makes a cell 10 high whose width is ruled by the offer alone; an empty offer asks for no width
// at all.
Ref<Node> AddCell(const Ref<Node>& row, const SizeOffer& width) {
  const Ref<LayoutElement> cell = row->AddChild("Cell")->Add<LayoutElement>();
  return cell->SetMinWidth(width.min).SetPreferredWidth(width.preferred).SetFlexibleWidth(width.flexible).SetHeight(10);
}

TEST_F(Layout, SharesRoomAlongAGroup) {
  // Padding and spacing take 30 of each width. At 90 the room is 60, half-way between the
  // minimums' sum of 20 and the preferred 100, so each cell gets half-way too: 30 and 30. At 230
  // the surplus is 100: it is split 25 and 75 by flexible sizes 1 and 3, 50 and 50 when expanding,
  // or left as 50 on either side when nothing is flexible.
  const struct {
    const char* what;
    float width;
    SizeOffer first, second;
    bool expand;
    float firstLeft, firstWidth, secondWidth;
  } cases[] = {
      {"exactly preferred", 130, {20, 40, 0}, {0, 60, 0}, false, 10, 40, 60},
      {"half-way from minimum", 90, {20, 40, 0}, {0, 60, 0}, false, 10, 30, 30},
      {"below minimum overflows", 10, {20, 40, 0}, {5, 60, 0}, false, 10, 20, 5},
      {"nothing flexible is aligned", 230, {20, 40, 0}, {0, 60, 0}, false, 60, 40, 60},
      {"surplus by flexible size", 230, {20, 40, 1}, {0, 60, 3}, false, 10, 65, 135},
      {"expanding makes all flexible", 230, {20, 40, 0}, {0, 60, 0}, true, 10, 90, 110},
      {"preferred is never below minimum", 140, {50, 40, 0}, {0, 60, 0}, false, 10, 50, 60},
  };
  for (const auto& each : cases) {
    const Ref<Node> row = Box(canvas, {0, 0, each.width, 50});
    row->Add<HorizontalLayout>()
        ->SetPadding(10)
        .SetSpacing(10)
        .SetExpand(each.expand, false)
        .SetAlign(Align::MiddleCentre);
    const Ref<Node> first = AddCell(row, each.first);
    // The pivot differs from the first cell's, so a group that placed children by pivot and not by
    // edge would fail.
    const Ref<Node> second = AddCell(row, each.second)->SetPivot({1, 0});
    scene.UpdateLayout();
    EXPECT_TRUE(Near(first->WorldBounds(), {each.firstLeft, 20, each.firstWidth, 10})) << each.what;
    EXPECT_TRUE(Near(second->WorldBounds(), {each.firstLeft + each.firstWidth + 10, 20, each.secondWidth, 10}))
        << each.what;
  }
}

TEST_F(Layout, HoldsChildrenAcrossAGroup) {
  // The column is 200 wide and aligns to the right. A preferred 300 is cut to 200, but a minimum
  // of 250 is kept and overflows on the left, from 200 - 250 = -50. Without control the offer is
  // ignored and the cell keeps its own width of 100.
  const struct {
    SizeOffer offer;
    bool control;
    float left, width;
  } cases[] = {
      {{0, 40, 0}, true, 160, 40},   {{0, 40, 1}, true, 0, 200},    {{0, 300, 0}, true, 0, 200},
      {{250, 0, 0}, true, -50, 250}, {{0, 40, 1}, false, 100, 100},
  };
  for (const auto& [offer, control, left, width] : cases) {
    const Ref<Node> column = Box(canvas, {0, 0, 200, 50});
    column->Add<VerticalLayout>()->SetControl(control, true).SetExpand(false, false).SetAlign(Align::LowerRight);
    const Ref<Node> cell = AddCell(column, offer);
    scene.UpdateLayout();
    EXPECT_TRUE(Near(cell->WorldBounds(), {left, 0, width, 10})) << "expected width " << width;
  }
}

TEST_F(Layout, FollowsEveryChangeThroughNestedGroups) {
  const Ref<Node> content = AddScrollView()->Content();
  const Ref<Node> card = content->AddChild("Card");
  card->Add<VerticalLayout>()->SetPadding(5);
  const Ref<TextLabel> label = card->AddChild("Text")->Add<TextLabel>("Строка", 20);
  const Ref<Node> cell = AddCell(card, {});
  // Runs a layout pass on every call, then takes off the card's padding of 5 above and 5 below.
  // What remains is the text's lines plus the cell's 10.
  const auto height = [&] {
    scene.UpdateLayout();
    return content->Height() - 10;
  };
  const float line = label->PreferredHeight();

  EXPECT_NEAR(height(), line + 10, 0.01);
  label->SetText("Эта строка уже не помещается");
  EXPECT_NEAR(height(), 2 * line + 10, 0.01) << "heights are measured at the new widths";
  // The content is anchored to both sides of the viewport, so it widens too and the text fits on
  // one line again.
  content->Parent()->SetWidth(360);
  EXPECT_NEAR(height(), line + 10, 0.01);
  cell->Get<LayoutElement>()->SetIgnoreLayout();
  EXPECT_NEAR(height(), line, 0.01);
  label->SetActive(false);
  EXPECT_NEAR(height(), 0, 0.01);
  cell->Get<LayoutElement>()->SetIgnoreLayout(false);
  EXPECT_NEAR(height(), 10, 0.01);
  cell->Destroy();
  EXPECT_NEAR(height(), 0, 0.01);
}

TEST_F(Layout, LeavesAnAnimatedChildAloneUntilSomethingChanges) {
  const Ref<Node> row = Box(canvas, {0, 0, 100, 10});
  row->Add<HorizontalLayout>();
  const Ref<Node> cell = AddCell(row, {});
  Frames();
  cell->SetPosition({3, 4}).SetScale(2);
  // Nothing that the layout depends on has changed, so this frame must not move the cell back.
  Frames();
  EXPECT_EQ(cell->Position(), Vec2(3, 4));
  row->RebuildLayout();
  // The middle of the 100 × 10 row, counted from its top left corner; the cell's scale does not
  // shift it.
  EXPECT_EQ(cell->Position(), Vec2(50, -5));
}

TEST_F(Layout, ReachesFittersBeneathAPlainNodeInOnePass) {
  const Ref<Node> row = Box(canvas, {0, 0, 200, 50});
  row->Add<HorizontalLayout>();
  const Ref<Node> frame = row->AddChild("Frame");
  // The row makes the frame 200 × 50. At 2 to 1, the largest rectangle inside is 100 × 50, and the
  // smallest that covers it is 200 × 100, which sticks out by 25 above and below.
  const Ref<Node> inside = frame->AddChild("Inside")->Add<AspectFitter>(2.0F);
  const Ref<Node> cover = frame->AddChild("Cover")->Add<AspectFitter>(2.0F, AspectFitter::Mode::CoverParent);
  scene.UpdateLayout();
  EXPECT_TRUE(Near(inside->WorldBounds(), {50, 0, 100, 50}));
  EXPECT_TRUE(Near(cover->WorldBounds(), {0, -25, 200, 100}));

  // Now the width is the tighter side: 60 / 2 = 30 high, centred in 50 with 10 below.
  row->SetOffsets({0, 0}, {60, 50});
  scene.UpdateLayout();
  EXPECT_TRUE(Near(inside->WorldBounds(), {0, 10, 60, 30}));
}

}  // namespace
}  // namespace Vusk::Testing
