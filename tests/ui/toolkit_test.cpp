/*
 * Runs the interface toolkit on a simulated phone, with no game screen around it. The fixture
 * starts the phone and builds a factory, sheets and a toaster on its scene; the tests open things,
 * post input, let simulated time pass and read back sizes, texts, scales or mesh vertices. Sheets,
 * toasts, fireworks and buttons are judged by their nodes, and shapes by sampling the triangles
 * they draw. The reduced-motion flag is shared by the fixture and the factory, so a test can flip
 * it midway.
 */
#include "ui/toolkit.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.hpp"
#include "platform/scene/pointer_router.hpp"
#include "platform/scene/scene.hpp"
#include "tests/rig/phone.hpp"
#include "ui/behaviours/epic_chip_visual.hpp"
#include "ui/behaviours/press_feedback.hpp"
#include "ui/graphics/lightning_graphic.hpp"
#include "ui/sheets/fireworks.hpp"
#include "ui/sheets/mobile_sheet.hpp"
#include "ui/sheets/toaster.hpp"

namespace Vusk::UI {
namespace {

class Toolkit : public testing::Test {
 protected:
  Toolkit() {
    // The phone has already been started by the member initialisers when this body runs, so the
    // size changes under a running host.
    phone.Resize(360, 800);
    host.GetScene().defaultFont = host.resources.LoadFont("Fonts/NunitoSans-Regular");
    sheets.safeRoot = root;
    toaster.safeRoot = root;
  }
  // The body runs before the members are destroyed, so the log can still be read. It makes an
  // error logged during a test fail that test, even if its own expectations held.
  ~Toolkit() override { EXPECT_EQ(phone.log.errors, std::vector<std::string>()); }

  void OpenSheetOf(float contentHeight) {
    // A filler of known height stands in for real content. FitOverlay comes after it because the
    // panel's height depends on what the sheet holds by then.
    Height(ui.Rect(sheets.Open("test", "НАД", "Заголовок"), "Filler"), contentHeight);
    sheets.FitOverlay();
  }

  // The order of these members matters: each is built from ones above it, and they are destroyed
  // in reverse, so the toaster and sheets go before the factory, and the phone before its world.
  Testing::World world;
  Testing::Phone phone{world};
  Host& host = phone.Start();
  Ref<Node> root = Stretch(host.GetScene().Root()->AddChild("SafeArea"));
  bool reducedMotion = false;
  Palette palette;
  // The factory gets a function and not a value, so a change to reducedMotion takes effect on
  // things that were built earlier.
  Factory ui{palette, host.resources, [this] { return reducedMotion; }};
  Sheets sheets{ui};
  Toaster toaster{host, ui};
};

TEST_F(Toolkit, SheetTakesItsContentsHeightUntilTheScreenRunsOut) {
  OpenSheetOf(190);
  // The sheet adds 110 to its content, 190 becoming 300. Content of 2000 is held at 776, which
  // leaves 24 of the screen's 800.
  EXPECT_EQ(sheets.Panel()->Size(), Vec2(332, 300));
  OpenSheetOf(2000);
  EXPECT_EQ(sheets.Panel()->Height(), 776);
  // One child after two openings: the second sheet took the place of the first and was not stacked
  // on it.
  EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(Toolkit, AHeadlineTakesASecondLineOnlyWhereItNeedsOne) {
  const struct {
    const char* title;
    std::size_t lines;
  } cases[] = {{"Заголовок", 1}, {"Вход: 1150 монет + 5 подсказок", 2}, {"Поддержать «Очень длинное имя»?", 2}};
  for (const auto& [title, lines] : cases) {
    Height(ui.Rect(sheets.Open("test", "НАД", title), "Filler"), 100);
    sheets.FitOverlay();
    // No frame runs in this test, so the layout is brought up to date by hand before lines and
    // bounds are read.
    host.GetScene().UpdateLayout();
    const std::vector<std::string> drawn = sheets.Headline()->DrawnLines();
    EXPECT_EQ(drawn.size(), lines) << title;
    // Joining the lines with spaces has to give back the whole title, which shows that it was
    // broken between words and that nothing was cut off.
    EXPECT_EQ(Join(drawn, " "), title);
    const Rect headline = sheets.Headline()->GetNode().WorldBounds();
    // The y axis points up, so the headline's bottom has to be at or above the top of the scrolled
    // content. A second line that took no room of its own would fail here.
    EXPECT_GE(headline.Bottom(), sheets.Scroll()->GetNode().WorldBounds().Top()) << title;
  }
}

TEST_F(Toolkit, DismissalBelongsToOneSheetAndClosingNamesIt) {
  std::vector<std::string> closed;
  OpenSheetOf(100);
  sheets.onClosing = [&] { closed.push_back(sheets.OverlayKind()); };
  // The handler opens another sheet from within the first one's dismissal. The second press then
  // has to close "next" for good; a handler that outlived its sheet would open "next" again.
  sheets.OnDismiss([this] { sheets.Open("next", "", ""); });
  phone.Press("CloseSheet");
  EXPECT_TRUE(sheets.IsOpen("next"));
  phone.Press("CloseSheet");
  EXPECT_FALSE(sheets.IsOpen());
  // The kind is read inside the callback, so this also shows that the closing sheet is still the
  // current one at that moment, and that each closing is told once.
  EXPECT_EQ(closed, (std::vector<std::string>{"test", "next"}));
}

TEST_F(Toolkit, KeyboardLiftsTheSheetAndKeepsTheEditedFieldInView) {
  OpenSheetOf(600);
  const Ref<InputField> field = ui.Input(sheets.Content(), "", "Логин", 5);
  sheets.FitOverlay();
  phone.Fill("Input", "маяки и шторм");
  EXPECT_EQ(field->Text(), "маяки");

  // The keyboard covers the lowest 336 pixels, so the panel's bottom has to rise at least that
  // far. The field was added below 600 units of filler, and has to be scrolled to 12 above the
  // viewport's lower edge.
  sheets.Panel()->Get<MobileSheet>()->SimulatedKeyboardPixels = 336;
  world.Frames(2);
  EXPECT_GE(sheets.Panel()->WorldBounds().Bottom(), 336);
  EXPECT_NEAR(field->GetNode().WorldBounds().Bottom(), sheets.Scroll()->Viewport()->WorldBounds().Bottom() + 12, 0.5);

  phone.Press("ClearInput");
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(field->IsEditing());
  // The clearing button goes away with the text, yet the field stays in editing, so the player can
  // type on without another tap.
  EXPECT_FALSE(phone.Find("ClearInput"));
}

TEST_F(Toolkit, NewToastReplacesTheOldAndGetsItsFullTime) {
  toaster.Toast("Первое");
  world.Run(3);
  toaster.Toast("Второе");
  // The second toast is now 3.5 seconds old and has to be there, though the first one's time,
  // counted from 6.5 seconds ago, is over. By 3.7 seconds it has to be gone.
  world.Run(3.5);
  EXPECT_EQ(phone.Texts(), std::vector<std::string>{"Второе"});
  world.Run(0.2);
  EXPECT_FALSE(toaster.ToastRect());
}

TEST_F(Toolkit, FireworksCleanUpAndSurviveTheirSheetClosing) {
  RoutineGroup routines(host);
  OpenSheetOf(100);
  routines.Start(Fireworks(ui, host.random, sheets.Overlay()));
  EXPECT_EQ(phone.Find("Fireworks")->ChildCount(), 66);
  world.Run(1.2);
  EXPECT_FALSE(phone.Find("Fireworks"));

  // This time the sheet is closed under a running show. The routine has to end by itself, since
  // the nodes it animates lay in that sheet.
  const RoutineHandle interrupted = routines.Start(Fireworks(ui, host.random, sheets.Overlay()));
  sheets.CloseOverlay();
  world.Frames(2);
  EXPECT_FALSE(interrupted.Running());
}

TEST_F(Toolkit, EpicLookLiesUnderTheSignAndStandsStillWithReducedMotion) {
  const Ref<Node> chip = ui.Rect(root, "Chip");
  const Ref<VuskGraphic> face = ui.Graphic(chip, "Face", VuskShape::Circle, palette.chipColor);
  ui.Rect(chip, "Impulse");
  const Ref<EpicChipVisual> visual = chip->Add<EpicChipVisual>(face, 40, ui.reducedMotion);
  visual->SetStyle("chip_void");
  visual->SetStyle("chip_solar");
  // Child 0 is the face and the sign comes last, so index 1 puts the look between them. That it
  // bears the second style's name shows that the first look was replaced.
  ASSERT_EQ(chip->Child(1)->Name(), "EpicChip chip_solar");

  world.Run(1);
  // Squaring accepts a turn either way: more than 10 degrees from rest passes.
  EXPECT_GT(phone.Find("SolarCorona")->Rotation() * phone.Find("SolarCorona")->Rotation(), 100);
  reducedMotion = true;
  world.Frames(1);
  EXPECT_EQ(phone.Find("SolarCorona")->Rotation(), 0);

  visual->SetStyle("chip_classic");
  // The classic style has no look of its own, so the face and the sign are what remains.
  EXPECT_EQ(chip->ChildCount(), 2);
}

TEST_F(Toolkit, AHeldButtonSinksOnlyWhileItCanBePressedAndMotionIsOn) {
  const Ref<Button> button = ui.TextButton(root, "Жми", {}, palette.textColor, palette.surface);
  Centre(button, 120, 44);
  world.Run(PressSettleSeconds + 0.1);
  const Vec2 centre = button->GetNode().WorldBounds().Centre();
  // Posts one input, lets the time pass and returns the button's horizontal scale. The pointer
  // stays as it was left, so the calls below build on one another.
  const auto scaleAfter = [&](const auto& input, double seconds) {
    host.PostInput(input);
    world.Run(seconds);
    return button->GetNode().Scale().x;
  };

  EXPECT_GT(scaleAfter(PointerDown{centre}, 1.0 / 60), 0.965F) << "it sinks at a bounded speed";
  EXPECT_FLOAT_EQ(scaleAfter(PointerMove{centre}, 0.05), 0.965F);
  EXPECT_FLOAT_EQ(scaleAfter(PointerUp{centre}, 0.05), 1);

  button->GetNode().Get<VuskPressFeedback>()->ambientScale = 1.04F;
  // The press multiplies the scale that something else has set: 1.04 times 0.965 is about 1.0036,
  // and release goes back to 1.04, not to 1.
  EXPECT_FLOAT_EQ(scaleAfter(PointerDown{centre}, 0.1), 1.04F * 0.965F);
  EXPECT_FLOAT_EQ(scaleAfter(PointerUp{centre}, 0.1), 1.04F);

  reducedMotion = true;
  EXPECT_FLOAT_EQ(scaleAfter(PointerDown{centre}, 0.1), 1.04F);
  // The finger is lifted before motion comes back on, so the last case has one reason for not
  // sinking: the button is disabled.
  scaleAfter(PointerUp{centre}, 0);
  reducedMotion = false;
  button->SetInteractable(false);
  EXPECT_FLOAT_EQ(scaleAfter(PointerDown{centre}, 0.1), 1.04F);
}

TEST_F(Toolkit, ADisabledButtonDimsItsTitleAndIconWithItsFill) {
  // Fills the colour of what lies beneath, where dimming the fill alone shows nothing.
  const Ref<Button> text = ui.TextButton(root, "Дальше", {}, palette.textColor, Color::Clear);
  const Ref<Button> icon = ui.IconButton(root, VuskShape::Undo, {}, Color::Clear, palette.textColor, 44);
  // Content that a screen adds later, such as a badge, dims with the rest.
  ui.Graphic(text, "Badge", VuskShape::Circle, palette.accent, 10)->GetNode().SetPosition({40, 0});
  // The two buttons stand 200 apart so that neither one's vertices fall within the other's bounds,
  // which is how drawnAlphas tells them apart.
  Centre(text, 120, 44, {0, 100});
  Centre(icon, 44, 44, {0, -100});
  host.GetScene().UpdateLayout();
  const auto drawnAlphas = [&](const Ref<Button>& button) {
    // The wait lets a change of tint finish. Vertices of zero alpha are then left out, because the
    // clear fill is drawn with none and would hide the result.
    world.Run(0.2);
    const Rect bounds = button->GetNode().WorldBounds();
    std::vector<float> alphas;
    for (const DrawVertex& vertex : host.GetScene().Draw().vertices) {
      if (bounds.Contains(vertex.position) && vertex.color.a > 0) {
        alphas.push_back(vertex.color.a);
      }
    }
    return alphas;
  };

  for (const Ref<Button>& button : {text, icon}) {
    const std::string name = button->GetNode().Name();
    // Without this check the loops below would pass on a button that drew nothing.
    ASSERT_FALSE(drawnAlphas(button).empty()) << name;
    for (const float alpha : drawnAlphas(button)) {
      EXPECT_FLOAT_EQ(alpha, 1) << name;
    }
    button->SetInteractable(false);
    for (const float alpha : drawnAlphas(button)) {
      EXPECT_FLOAT_EQ(alpha, button->tints.disabled.a) << name;
    }
    button->SetInteractable(true);
    for (const float alpha : drawnAlphas(button)) {
      EXPECT_FLOAT_EQ(alpha, 1) << name << " comes back";
    }
  }

  const Color ink = palette.textColor;
  host.PostInput(PointerDown{text->GetNode().WorldBounds().Centre()});
  world.Run(0.2);
  const Ref<TextLabel> title = text->GetNode().Find("Text")->Get<TextLabel>();
  EXPECT_EQ(title->GetColor() * title->Tint(), ink) << "a press darkens the fill, not the title";
  host.PostInput(PointerUp{text->GetNode().WorldBounds().Centre()});
}

TEST_F(Toolkit, EveryShapeStaysWithinItsRectangleEvenAnEmptyOne) {
  // The loops over shapes run from 0 to Chain, so Chain has to stay the last value of the
  // enumeration.
  for (int value = 0; value <= static_cast<int>(VuskShape::Chain); ++value) {
    const auto shape = static_cast<VuskShape>(value);
    for (const float side : {100.0F, 0.0F}) {
      const Ref<VuskGraphic> graphic = ui.Graphic(root, "Shape", shape, palette.accent, side)->SetShaded();
      // Shading and strokes may reach 6 units past the rectangle. With a side of 0 the mesh still
      // has to hold triangles, all within those 6 units.
      const Rect bounds = graphic->GetNode().LocalRect().Widened(6);
      EXPECT_GT(graphic->GetMesh().TriangleCount(), 0) << NameOf(shape);
      for (const DrawVertex& vertex : graphic->GetMesh().vertices) {
        ASSERT_TRUE(bounds.Contains(vertex.position)) << NameOf(shape) << " at " << side;
      }
    }
  }
}

/// How opaque the mesh is at the point: its triangles there laid over one another.
float OpacityAt(const Mesh& mesh, Vec2 point) {
  // Tracks how much of the background still shows, multiplying by what each covering triangle lets
  // through: two layers of 0.5 leave 0.25, so the opacity is 0.75.
  float clear = 1;
  for (std::size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
    const DrawVertex& a = mesh.vertices[mesh.indices[index]];
    const DrawVertex& b = mesh.vertices[mesh.indices[index + 1]];
    const DrawVertex& c = mesh.vertices[mesh.indices[index + 2]];
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b.position - a.position, c.position - a.position);
    // A triangle with almost no area covers nothing, and dividing by its area would give
    // meaningless weights.
    if (std::abs(area) < 1e-6F) {
      continue;
    }
    // The weights are the point's barycentric coordinates. Dividing by the signed area makes them
    // positive inside whichever way the triangle is wound, and they also blend the corners'
    // alphas.
    const float wa = cross(b.position - point, c.position - point) / area;
    const float wb = cross(c.position - point, a.position - point) / area;
    const float wc = 1 - wa - wb;
    if (wa >= 0 && wb >= 0 && wc >= 0) {
      clear *= 1 - (wa * a.color.a + wb * b.color.a + wc * c.color.a);
    }
  }
  return 1 - clear;
}

/// Whether the eye would see the shape there: a tenth of full opacity, so that a faint tile counts and a glow's rim
/// does not.
bool Inked(const Mesh& mesh, Vec2 point) {
  return OpacityAt(mesh, point) >= 0.1F;
}

TEST_F(Toolkit, NoTwoShapesLookAlikeAsSmallIcons) {
  // Each shape as a 32-pixel icon with the default stroke, sampled at the centre of every pixel.
  constexpr int Side = 32;
  constexpr int Count = static_cast<int>(VuskShape::Chain) + 1;
  std::vector<std::vector<bool>> rasters;
  for (int value = 0; value < Count; ++value) {
    const Ref<VuskGraphic> graphic = ui.Graphic(root, "Shape", static_cast<VuskShape>(value), palette.accent, Side);
    const Rect rect = graphic->GetNode().LocalRect();
    // The reference holds for this turn of the loop; the next emplace_back may move the rasters.
    std::vector<bool>& raster = rasters.emplace_back();
    for (int row = 0; row < Side; ++row) {
      for (int column = 0; column < Side; ++column) {
        raster.push_back(Inked(graphic->GetMesh(), rect.Min() + Vec2{column + 0.5, row + 0.5}));
      }
    }
    EXPECT_GT(std::ranges::count(raster, true), 0) << NameOf(static_cast<VuskShape>(value));
  }
  for (int first = 0; first < Count; ++first) {
    for (int second = first + 1; second < Count; ++second) {
      // One differing pixel out of 1024 is enough for two shapes to pass.
      EXPECT_NE(rasters[first], rasters[second])
          << NameOf(static_cast<VuskShape>(first)) << " and " << NameOf(static_cast<VuskShape>(second));
    }
  }
}

TEST_F(Toolkit, EveryShapeInksWhereItsDrawingDoesAndNowhereElse) {
  // Points in units of the square's side from its centre, y up: on the shape's ink, and where it must leave a gap.
  const struct {
    VuskShape shape;
    // The gaps pin the outline from outside. The circle's radius is 0.5, so 0.45 straight up is
    // inside, while 0.45 both ways is 0.64 from the centre. The gear's points share a radius of
    // 0.35: 0° and 45° hit teeth, 22.5° falls between them.
    std::vector<Vec2> inked, clear;
  } cases[] = {
      {VuskShape::Rounded, {{0, 0}}, {{0.48, 0.48}}},  // the corner is rounded off
      {VuskShape::Circle, {{0, 0.45}}, {{0.45, 0.45}}},
      {VuskShape::Ring, {{0.43, 0}}, {{0, 0}}},         // hollow
      {VuskShape::Triangle, {{0, 0.35}}, {{0, -0.3}}},  // apex up, base above the bottom
      {VuskShape::Diamond, {{0.2, 0.2}}, {{0.25, 0.25}}},
      {VuskShape::Star, {{0, 0.38}}, {{0, -0.3}}},  // a point at the top, a notch at the bottom
      {VuskShape::Plus, {{0, 0.3}}, {{0.3, 0.3}}},
      {VuskShape::Minus, {{0.3, 0}}, {{0, 0.3}}},
      {VuskShape::Lock, {{0, 0.32}}, {{0, 0.2}}},               // the shackle's top, its opening
      {VuskShape::Arrow, {{0.301, 0.129}}, {{-0.301, 0.129}}},  // the head is on the right
      {VuskShape::Undo, {{-0.168, 0.172}}, {{0, 0}}},
      // The arc runs from 198° round to 144°, and ends in two barbs.
      {VuskShape::Reset, {{0.344, 0}, {-0.312, -0.145}, {-0.2, 0.202}}, {{-0.343, 0.03}}},
      {VuskShape::Sound, {{-0.3, 0}}, {{0.1, 0}}},          // between the speaker and its wave
      {VuskShape::Collection, {{-0.25, -0.25}}, {{0, 0}}},  // between the four squares
      {VuskShape::Snowflake, {{0.3, 0}}, {{0, 0.3}}},       // spokes every 60°
      {VuskShape::Links, {{0.086, -0.129}}, {{0, 0}}},
      {VuskShape::Settings, {{0.35, 0}, {0.247, 0.247}}, {{0, 0}, {0.323, 0.134}}},  // teeth every 45°, the hub's hole
      {VuskShape::Check, {{0.172, 0.011}}, {{0, 0.3}}},
      {VuskShape::Home, {{0, -0.43}, {0.4, 0.01}}, {{0, 0}}},  // the floor, the eave of the roof
      {VuskShape::Trophy, {{0, -0.155}}, {{0.3, -0.3}}},       // the stem
      {VuskShape::Compass, {{0, 0}}, {{0.2, -0.2}}},           // the needle
      {VuskShape::Person, {{0, 0.396}}, {{0, 0.215}}},         // the top of the head, its middle
      {VuskShape::Swords, {{0.2, 0.2}}, {{0.3, 0}}},
      {VuskShape::Ranking, {{0, 0.3}}, {{0.3, 0.1}}},               // the middle bar is the tallest
      {VuskShape::Back, {{-0.28, 0.14}}, {{0.28, 0.14}}},           // the head is on the left
      {VuskShape::Quelt, {{0, 0.35}}, {{0.2, 0.2}, {0.12, 0.12}}},  // a point, the hollow between two, its narrow waist
      {VuskShape::Glow, {{0, 0}}, {{0.4677, 0.0461}}},              // its rim fades out (between two spokes of its fan)
      {VuskShape::Bolt, {{-0.085, 0.105}}, {{0.2, -0.2}}},
      {VuskShape::ChipNotched, {{0.45, 0}}, {{0, 0.45}}},             // a notch at the top
      {VuskShape::ChipHex, {{0, 0.47}}, {{0.46, 0}}},                 // a corner at the top, a flat side on the right
      {VuskShape::ChipPebble, {{0.204, 0.401}}, {{-0.204, -0.401}}},  // fuller at 63° than at 243°
      {VuskShape::ChipBloom, {{0, 0.47}}, {{0.297, 0.297}}},          // the top petal, the dip beside it
      {VuskShape::ChipCrystal, {{0.47, 0}}, {{0.304, 0.304}}},        // standing on a corner
      {VuskShape::Stone, {{0, 0}}, {{0.45, 0.45}}},
      {VuskShape::IceTile, {{0, 0}}, {{0.45, 0.45}}},  // faint, with a cut corner
      {VuskShape::Chain, {{0, 0.301}}, {{0, 0}}},      // the links hang high
  };
  // A new shape without a row of its own fails here, before any drawing is looked at.
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(VuskShape::Chain) + 1);
  for (const auto& [shape, inked, clear] : cases) {
    const Ref<VuskGraphic> graphic = ui.Graphic(root, "Shape", shape, palette.accent, 100);
    const Vec2 centre = graphic->GetNode().LocalRect().Centre();
    for (const Vec2 point : inked) {
      // The graphic is 100 wide, so a table entry of 0.3 lies 30 units from the centre.
      EXPECT_TRUE(Inked(graphic->GetMesh(), centre + point * 100))
          << NameOf(shape) << " at " << point.x << ", " << point.y;
    }
    for (const Vec2 point : clear) {
      EXPECT_FALSE(Inked(graphic->GetMesh(), centre + point * 100))
          << NameOf(shape) << " at " << point.x << ", " << point.y;
    }
  }
}

TEST_F(Toolkit, LightningGrowsToItsFullBurst) {
  const auto lightning = ui.Rect(root, "Lightning")->Add<CelestialLightningGraphic>();
  const struct {
    float time, opacity;
    // A quad is two triangles. Nothing has grown at 0.12, three quads stand just after it, and
    // zero opacity leaves an empty mesh even at the full burst.
    int quads;
  } cases[] = {{0.12F, 1, 0}, {0.123F, 1, 3}, {1, 1, 240}, {1, 0, 0}};
  for (const auto& [time, opacity, quads] : cases) {
    lightning->Draw(100, time, opacity);
    EXPECT_EQ(lightning->GetMesh().TriangleCount(), 2 * quads) << time;
  }
}

}  // namespace
}  // namespace Vusk::UI
