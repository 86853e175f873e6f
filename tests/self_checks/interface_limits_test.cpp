/*
 * Fixes the limits by which the interface checks judge a screen, mostly by trying values just
 * inside and just outside each one. The rectangle tests place nodes in a real scene, since their
 * rules measure nodes; the others hand colours, lengths, sizes or texts straight to the rule.
 * Several cases sit exactly on a limit to settle which side it belongs to, and that differs
 * between rules.
 */
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/scene.hpp"
#include "self-checks/interface/kit/limits.hpp"
#include "self-checks/interface/kit/measures.hpp"
#include "tests/support/recorded_log.hpp"

namespace Vusk::QA {
namespace {

/// Rectangles placed from the bottom-left corner of a scene at one pixel to a unit.
class Rectangles : public testing::Test {
 protected:
  Ref<Node> Box(const Rect& rect) {
    // With the anchor in the corner the offsets are the two corners themselves, so a rectangle
    // reads directly as scene coordinates.
    return scene.Root()->AddChild("Box")->SetAnchor({0, 0}).SetOffsets(rect.Min(), rect.Max());
  }

  // Must stay above the scene: members are built in the order they are declared, and the scene is
  // built from the log.
  Testing::RecordedLog log;
  Scene scene{log};
};

TEST_F(Rectangles, AChildMayOverhangItsParentByOneUnitOnEachSide) {
  const Ref<Node> parent = Box({0, 0, 100, 100});
  // Rectangles are x, y, width and height. The first spans -1 to 101 and is exactly one unit over
  // on every side. The third starts at 50 and is 51.01 wide, so it ends at 101.01, a hundredth too
  // far.
  const struct {
    Rect child;
    bool contained;
  } cases[] = {
      {{-1, -1, 102, 102}, true},   {{-1.01F, 0, 50, 50}, false}, {{50, 0, 51.01F, 50}, false},
      {{0, -1.01F, 50, 50}, false}, {{0, 50, 50, 51.01F}, false},
  };
  for (const auto& [child, contained] : cases) {
    // Box hangs every node on the root, so the two are siblings in the tree; what counts is where
    // they lie.
    EXPECT_EQ(Contained(Box(child), parent), contained) << child.x << ", " << child.y;
  }
  // An empty reference on either side is an answer of false, not an error.
  EXPECT_FALSE(Contained(Ref<Node>(), parent));
  EXPECT_FALSE(Contained(parent, Ref<Node>()));
}

TEST_F(Rectangles, OverlapNeedsMoreThanHalfAUnitOnBothAxes) {
  const Ref<Node> first = Box({0, 0, 10, 10});
  // The first box ends at 10, so one that starts at 9.5 shares exactly half a unit, which is not
  // enough, and one at 9.49 shares 0.51. The last case shares 0.51 across but only 0.5 upwards and
  // fails.
  const struct {
    Rect second;
    bool overlap;
  } cases[] = {
      {{10, 0, 10, 10}, false},  // an edge in common
      {{9.5F, 0, 10, 10}, false},  {{9.49F, 0, 10, 10}, true},  {{-9.5F, 0, 10, 10}, false},
      {{-9.49F, 0, 10, 10}, true}, {{0, 9.5F, 10, 10}, false},  {{0, 9.49F, 10, 10}, true},
      {{0, -9.5F, 10, 10}, false}, {{0, -9.49F, 10, 10}, true}, {{9.49F, 9.5F, 10, 10}, false},
  };
  for (const auto& [second, overlap] : cases) {
    EXPECT_EQ(Overlap(first, Box(second), scene.Root()), overlap) << second.x << ", " << second.y;
  }
}

TEST_F(Rectangles, ATouchTargetIsAtLeast44UnitsEachWay) {
  // One side that is a tenth short is enough to fail, whatever the other measures.
  const struct {
    Vec2 size;
    bool target;
  } cases[] = {{{44, 44}, true}, {{44, 43.9}, false}, {{43.9, 44}, false}};
  for (const auto& [size, target] : cases) {
    EXPECT_EQ(IsTouchTarget(Box({0, 0, size.x, size.y})), target) << size.x << " × " << size.y;
  }
}

// The three channel weights add up to 1, so a grey's luminance depends on its level alone.
Color Grey(float level, float alpha = 1) {
  return {level, level, level, alpha};
}

TEST(Colours, LuminanceAndContrastFollowTheWebsRule) {
  // Up to 0.04045 a channel is divided by 12.92; above that it is ((c + 0.055) / 1.055) to the
  // power 2.4, which makes 0.5 about 0.214. Alpha plays no part: white at alpha 0 still has
  // luminance 1.
  const struct {
    Color color;
    double luminance;
  } luminances[] = {
      {Color::White, 1},           {Grey(1, 0), 1},
      {Color::Black, 0},           {{1, 0, 0}, 0.2126},
      {{0, 1, 0}, 0.7152},         {{0, 0, 1}, 0.0722},
      {Grey(0.5), 0.21404114},     {Grey(0.04045F), 0.04045 / 12.92},  // where the curve meets the straight part
      {Grey(0.03F), 0.03 / 12.92}, {Grey(0.05F), 0.00393594},          // either side of that knee
  };
  for (const auto& [color, luminance] : luminances) {
    EXPECT_NEAR(Luminance(color), luminance, 1e-6) << color.r << ", " << color.g << ", " << color.b;
  }
  // (1 + 0.05) / (0 + 0.05) = 21. The lighter colour goes on top whichever comes first, so
  // swapping them changes nothing.
  EXPECT_DOUBLE_EQ(Contrast(Color::White, Color::Black), 21);
  EXPECT_DOUBLE_EQ(Contrast(Color::Black, Color::White), 21);
  EXPECT_DOUBLE_EQ(Contrast(Grey(0.3F), Grey(0.3F)), 1);
}

TEST(Colours, AHintArrowIsWhiteOnABackingOfContrastSeven) {
  // The first two cases test the contrast, the rest the whiteness of the arrow. On black the
  // contrast is about 20, so those fail only because red or green is 0.9; at 0.91 in both the
  // arrow still counts as white.
  const struct {
    Color arrow, backing;
    bool standsOut;
  } cases[] = {
      {Color::White, Grey(0.3485F), true},   // 7.02
      {Color::White, Grey(0.3499F), false},  // 6.98
      {{0.91F, 0.91F, 1}, Color::Black, true}, {{0.9F, 1, 1}, Color::Black, false}, {{1, 0.9F, 1}, Color::Black, false},
  };
  for (const auto& [arrow, backing, standsOut] : cases) {
    EXPECT_EQ(HintArrowStandsOut(arrow, backing), standsOut) << arrow.r << ", " << arrow.g << " on " << backing.r;
  }
}

TEST(Colours, TheStylePickerShowsMoreThanSevenColoursToTheEightBit) {
  const std::vector<Color> eight = {Grey(0),    Grey(0.1F), Grey(0.2F), Grey(0.3F),
                                    Grey(0.4F), Grey(0.5F), Grey(0.6F), Grey(0.7F)};
  EXPECT_TRUE(ShowsVariedColours(eight));
  EXPECT_FALSE(ShowsVariedColours(std::span(eight).first(7)));
  // A colour apart from another by less than half a step of 255, or only beyond 0 or 1, is no new colour.
  const std::vector<Color> seven(eight.begin(), eight.end() - 1);
  // The seven end with level 0.6, which is 153 of 255. Level 0.6015 is 153.4 and rounds to the
  // same step, and an alpha of 1.2 is held to 1, so neither adds an eighth colour. Half the alpha
  // does.
  const struct {
    Color added;
    bool varied;
  } cases[] = {{Grey(0.6015F), false}, {Grey(0.6F, 1.2F), false}, {Grey(0.6F, 0.5F), true}};
  for (const auto& [added, varied] : cases) {
    std::vector<Color> colours = seven;
    colours.push_back(added);
    EXPECT_EQ(ShowsVariedColours(colours), varied) << added.r << ", " << added.a;
  }
}

TEST(Colours, ASkinLockHasContrastFourAndAHalf) {
  // Against black the ratio is (L + 0.05) / 0.05, so 4.5 needs a luminance of 0.175. These greys
  // have about 0.176 and 0.174.
  EXPECT_TRUE(LockStandsOut(Color::Black, Grey(0.4565F)));   // 4.52
  EXPECT_FALSE(LockStandsOut(Color::Black, Grey(0.4541F)));  // 4.48
  // Either of the two may be the lighter one.
  EXPECT_TRUE(LockStandsOut(Grey(0.4565F), Color::Black));
}

TEST(Colours, AGoldTileTakesADarkLabelOnABrightGold) {
  // Both colours sit just inside their limits in red and green. Each failing case moves a single
  // channel by a hundredth, onto the limit, so one channel is enough to fail.
  const Color ink{0.29F, 0.39F, 0.5F};
  const Color gold{0.86F, 0.81F, 0.2F};
  const struct {
    Color ink, gold;
    bool reads;
  } cases[] = {
      {ink, gold, true},
      {{0.3F, 0.39F, 0.5F}, gold, false},
      {{0.29F, 0.4F, 0.5F}, gold, false},
      {ink, {0.85F, 0.81F, 0.2F}, false},
      {ink, {0.86F, 0.8F, 0.2F}, false},
  };
  for (const auto& [label, tile, reads] : cases) {
    EXPECT_EQ(ReadsOnGold(label, tile), reads) << label.r << ", " << label.g << " on " << tile.r << ", " << tile.g;
  }
}

TEST(Colours, ACaretIsOpaqueAndTwoUnitsWide) {
  EXPECT_TRUE(CaretShows(Grey(0, 0.91F), 2));
  // An alpha of exactly 0.9 is not enough, whereas a width of exactly 2 is.
  EXPECT_FALSE(CaretShows(Grey(0, 0.9F), 2));
  EXPECT_FALSE(CaretShows(Grey(0, 1), 1.9F));
}

TEST(Motion, TheHomeCircleBreathesByMoreThanAFiftiethOfItsSize) {
  EXPECT_TRUE(Breathes(1, 1.0181F));
  EXPECT_FALSE(Breathes(1, 1.0179F));
  // Starting from zero, the growth is 0.018F itself, free of the rounding that a difference near 1
  // brings, and it does not count.
  EXPECT_FALSE(Breathes(0, 0.018F));
}

TEST(Motion, APulsingChipIsScaledByMoreThanATenThousandth) {
  // The distance from 1 counts in both directions: 0.00011 is enough, 0.00009 is not.
  const struct {
    float scale;
    bool pulses;
  } cases[] = {{1.00011F, true}, {0.99989F, true}, {1.00009F, false}, {0.99991F, false}};
  for (const auto& [scale, pulses] : cases) {
    EXPECT_EQ(PulsesAt(scale), pulses) << scale;
  }
}

TEST(Motion, AChipAtRestHasItsFullScale) {
  // A squared distance from full scale below 1e-10: up to a hundred-thousandth on one axis.
  EXPECT_TRUE(RestsAt({1, 1}));
  EXPECT_TRUE(RestsAt({1.000009F, 1}));
  EXPECT_TRUE(RestsAt({1, 0.999991F}));
  // Both axes add up: 2 × 0.000007² is 9.8e-11, just below the limit.
  EXPECT_TRUE(RestsAt({1.000007F, 1.000007F}));
  EXPECT_FALSE(RestsAt({1.000011F, 1}));
  EXPECT_FALSE(RestsAt({1, 0.999989F}));
  // 2 × 0.0000075² is about 1.13e-10, over the limit, although either axis alone would pass.
  EXPECT_FALSE(RestsAt({1.0000075F, 0.9999925F}));
}

TEST(Motion, AStillGraphicTurnsByLessThanASixthOfADegree) {
  // The rotations stay within 0.999999 of each other up to 0.162°.
  const struct {
    // For two rotations as quaternions, the dot product is the cosine of half the angle between
    // them. A turn of 0.16° gives 1 - 0.97e-6 and passes; 0.17° gives 1 - 1.1e-6 and fails, in
    // either direction.
    float before, after;
    bool still;
  } cases[] = {{30, 30.16F, true}, {30, 29.84F, true}, {30, 30.17F, false}, {-30, -30.17F, false}};
  for (const auto& [before, after, still] : cases) {
    EXPECT_EQ(TurnedNotAtAll(before, after), still) << before << " to " << after;
  }
}

TEST(Keyboard, ASheetStandsOnItOrAbove) {
  // Touching the keyboard's edge is enough, but there is no tolerance below it.
  EXPECT_TRUE(ClearsKeyboard(336, 336));
  EXPECT_TRUE(ClearsKeyboard(340, 336));
  EXPECT_FALSE(ClearsKeyboard(335.9F, 336));
}

TEST(Motion, ControlsKeepTheirPlaceWithinTheirTolerance) {
  // Both rules have the same form and differ only in tolerance, so one set of moves, scaled by it,
  // serves for both.
  const struct {
    bool (*rule)(Vec2, Vec2);
    float tolerance;
  } rules[] = {{StaysPut, 0.1F}, {HoldsSteady, 0.2F}};
  for (const auto& [rule, tolerance] : rules) {
    EXPECT_TRUE(rule({10, 20}, {10, 20}));
    EXPECT_TRUE(rule({10, 20}, {10 + 0.99F * tolerance, 20})) << tolerance;
    EXPECT_TRUE(rule({10, 20}, {10, 20 - 0.99F * tolerance})) << tolerance;
    // Each axis alone is within the tolerance, but together they make 0.71 × √2, about 1.004 of
    // it. The straight distance is what counts.
    EXPECT_FALSE(rule({10, 20}, {10 + 0.71F * tolerance, 20 + 0.71F * tolerance})) << tolerance;
    EXPECT_FALSE(rule({10, 20}, {10, 20 + 1.01F * tolerance})) << tolerance;
    EXPECT_FALSE(rule({0, 0}, {tolerance, 0})) << tolerance;  // exactly the tolerance away
  }
}

TEST(Podium, FramesStandOneAndAHalfToTwoAndAHalfUnitsApart) {
  const struct {
    // Both ends belong to the range. A negative gap is refused instead of being taken by its size.
    float gap;
    bool fits;
  } cases[] = {{1.5F, true}, {2.5F, true}, {2, true}, {1.49F, false}, {2.51F, false}, {-2, false}};
  for (const auto& [gap, fits] : cases) {
    EXPECT_EQ(PodiumGapFits(gap), fits) << gap;
  }
}

TEST(Podium, ArtworkKeepsItsAspectAndFillsItsRow) {
  EXPECT_TRUE(KeepsAspect(2.509F, 2.5F));
  EXPECT_TRUE(KeepsAspect(2.491F, 2.5F));
  EXPECT_FALSE(KeepsAspect(2.511F, 2.5F));
  EXPECT_FALSE(KeepsAspect(2.489F, 2.5F));
  // Measured from zero, the difference is 0.01F itself; between values near 2.5 it would be
  // rounded.
  EXPECT_FALSE(KeepsAspect(0.01F, 0));  // a difference of exactly the bound

  EXPECT_TRUE(FillsRow(80.29F, 80));
  EXPECT_TRUE(FillsRow(79.71F, 80));
  EXPECT_FALSE(FillsRow(80.31F, 80));
  EXPECT_FALSE(FillsRow(79.69F, 80));
  // Here too a difference of exactly the limit, 0.3, is already too much.
  EXPECT_FALSE(FillsRow(0.3F, 0));
}

TEST(Workshop, ACaptionIsTenToTwelveAndOverflowsByATenthAtMost) {
  const struct {
    int size;
    bool reads;
  } sizes[] = {{9, false}, {10, true}, {12, true}, {13, false}};
  for (const auto& [size, reads] : sizes) {
    EXPECT_EQ(CaptionSizeReads(size), reads) << size;
  }
  const Vec2 room{60, 16};
  // Width and height are judged separately, and a hundredth over the allowed tenth on either one
  // fails the caption.
  const struct {
    Vec2 preferred;
    bool fits;
  } captions[] = {{{60.09F, 16}, true}, {{60, 16.09F}, true}, {{60.11F, 16}, false}, {{60, 16.11F}, false}};
  for (const auto& [preferred, fits] : captions) {
    EXPECT_EQ(CaptionFits(preferred, room), fits) << preferred.x << " × " << preferred.y;
  }
  // An overflow of exactly a tenth still fits.
  EXPECT_TRUE(CaptionFits({0.1F, 0.1F}, {0, 0}));
}

TEST(Board, AnImpulseMarkIsWiderThanTenUnits) {
  EXPECT_TRUE(ImpulseReads(10.01F));
  // Exactly ten is not enough.
  EXPECT_FALSE(ImpulseReads(10));
}

TEST(Home, TheDailyShortcutShowsHoursMinutesAndSeconds) {
  // Words may stand before the clock, but it needs three groups of two digits. "1:02:03:04"
  // contains such a run and still fails, because another group goes before it.
  const struct {
    const char* text;
    bool clock;
  } cases[] = {{"Ежедневное · 05:04:03", true}, {"Ежедневное · 04:03", false}, {"1:02:03:04", false}, {"", false}};
  for (const auto& [text, clock] : cases) {
    EXPECT_EQ(ShowsClock(text), clock) << text;
  }
}

}  // namespace
}  // namespace Vusk::QA
