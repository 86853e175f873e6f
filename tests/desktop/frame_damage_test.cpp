/*
 * Checks how FrameDamage turns two successive draw lists into the pixel areas that must be drawn
 * again. Frame builds small lists by hand and keeps their vertices, indices, batches and pieces in
 * step; a test hands one list to Update as the last frame and another as the new one, then
 * compares the Damage that comes back. FrameDamage remembers the last list between calls, so the
 * order of the Update calls matters, and the table cases start from a fresh object. The last test
 * calls MergeAreas and CoveringPixels directly.
 */
#include "platform/desktop/graphics/frame_damage.hpp"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace Vusk::Testing {
namespace {

// Apart from one call with a doubled target, lists and targets share this size, so one unit is one
// pixel and the expected areas can be read off the rectangles.
constexpr Vec2 Screen{100, 200};

/// A frame of coloured rectangles, one piece each, drawn in order.
class Frame {
 public:
  // Appends four vertices and six indices, so the second rectangle of a list starts at vertex 4
  // and index 6. Tests that edit a list by position rely on these numbers.
  Frame& Add(const Rect& rect, Color color = Color::White, const TexturePtr& texture = nullptr) {
    // A batch holds one texture. Rectangles in a row with the same texture share a batch but
    // remain separate pieces.
    if (list.batches.empty() || list.batches.back().texture != texture) {
      list.batches.push_back({texture, Rect::Between({}, Screen), static_cast<std::uint32_t>(list.indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      list.vertices.push_back({rect.Min() + rect.Size() * corner, corner, color});
    }
    // The piece is recorded before its indices are added, because its start is the present length
    // of the index list.
    list.pieces.push_back({static_cast<std::uint32_t>(list.indices.size()), 6});
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    list.batches.back().indexCount += 6;
    return *this;
  }

  /// A fan around the centre, as the painter makes of a filled shape: `sides` corners on a circle.
  Frame& AddFan(Vec2 centre, float radius, int sides, Color color) {
    // A fan has no texture, so it cannot join a batch that has one.
    if (list.batches.empty() || list.batches.back().texture) {
      list.batches.push_back({nullptr, Rect::Between({}, Screen), static_cast<std::uint32_t>(list.indices.size())});
    }
    const auto hub = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.push_back({centre, {}, color});
    for (int k = 0; k < sides; ++k) {
      list.vertices.push_back({centre + radius * Vec2::FromAngle(Tau * static_cast<float>(k) / sides), {}, color});
    }
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(sides); ++k) {
      // The remainder closes the ring: with 32 sides the last triangle is hub, hub + 32, hub + 1.
      list.indices.insert(list.indices.end(), {hub, hub + 1 + k, hub + 1 + (k + 1) % sides});
    }
    // The whole fan is a single piece, however many triangles it has: 32 sides give 33 vertices
    // and 96 indices.
    list.pieces.push_back({first, static_cast<std::uint32_t>(list.indices.size()) - first});
    list.batches.back().indexCount += list.indices.size() - first;
    return *this;
  }

  DrawList list{.screenSize = Screen};
};

const PixelArea Everything{0, 0, 100, 200};
constexpr Color Opaque{0.3F, 0.4F, 0.5F};

TEST(FrameDamage, DrawsTheFirstFrameWholeAndAStillOneNotAtAll) {
  FrameDamage damage;
  const Frame frame = Frame().Add({10, 10, 20, 20}).Add({50, 50, 20, 20});
  const Damage first = damage.Update(frame.list, Screen);
  EXPECT_TRUE(first.whole);
  EXPECT_EQ(first.areas, std::vector{Everything});
  EXPECT_EQ(first.unchangedIndices, 0) << "nothing is known of a last frame";
  const Damage still = damage.Update(frame.list, Screen);
  EXPECT_TRUE(still.areas.empty());
  // Two rectangles of six indices each, all the same as in the last frame.
  EXPECT_EQ(still.unchangedIndices, 12);
  damage.Forget();
  const Damage forgotten = damage.Update(frame.list, Screen);
  EXPECT_TRUE(forgotten.whole);
  EXPECT_EQ(forgotten.unchangedIndices, 0);
  // The same list was drawn just before, so only the new target size can make this frame whole.
  EXPECT_TRUE(damage.Update(frame.list, {200, 400}).whole) << "a target of another size";
}

// Expected areas reach one pixel beyond a rectangle and are then rounded outward and cut to the
// screen. A square over 50 to 70 gives 49 to 71, hence {49, 49, 22, 22}; one at height 60.5 to
// 80.5 gives 59 to 82, which joins the old place into a height of 33. At 80.5 the new area starts
// at 79, past the old end at 71, and stays separate.
TEST(FrameDamage, CoversWhatChangedWhereItWasAndWhereItIs) {
  const struct {
    const char* what;
    Frame after;
    std::vector<PixelArea> areas;
    // Counts the indices from the start of the list up to the first piece that differs. Removing
    // the first rectangle therefore gives 0, although the second one is still drawn as before.
    std::uint32_t unchangedIndices;
  } cases[] = {
      {"a colour", Frame().Add({10, 10, 20, 20}).Add({50, 50, 20, 20}, Color::Black), {{49, 49, 22, 22}}, 6},
      {"a move", Frame().Add({10, 10, 20, 20}).Add({50, 60.5F, 20, 20}), {{49, 49, 22, 33}}, 6},
      {"a move away", Frame().Add({10, 10, 20, 20}).Add({50, 80.5F, 20, 20}), {{49, 49, 22, 22}, {49, 79, 22, 23}}, 6},
      {"one added", Frame().Add({10, 10, 20, 20}).Add({50, 50, 20, 20}).Add({0, 150, 5, 5}), {{0, 149, 6, 7}}, 12},
      {"one removed", Frame().Add({50, 50, 20, 20}), {{9, 9, 22, 22}}, 0},
      {"two that overlap, turned round", Frame().Add({50, 50, 20, 20}).Add({10, 10, 20, 20}), {{9, 9, 22, 22}}, 0},
  };
  for (const auto& [what, after, areas, unchangedIndices] : cases) {
    FrameDamage damage;
    (void)damage.Update(Frame().Add({10, 10, 20, 20}).Add({50, 50, 20, 20}).list, Screen);
    const Damage changed = damage.Update(after.list, Screen);
    EXPECT_FALSE(changed.whole) << what;
    EXPECT_EQ(changed.areas, areas) << what;
    EXPECT_EQ(changed.unchangedIndices, unchangedIndices) << what;
  }
}

// Each case alters one property of the second rectangle and leaves its corners alone, so comparing
// positions would miss it. The expected area is that rectangle with its margin, and the first
// rectangle stays out of it.
TEST(FrameDamage, SeesAChangeThatKeepsWhereAPieceLies) {
  const auto glyphs = std::make_shared<Texture>("Glyphs", 1, 1, PixelFormat::Coverage, std::vector<std::uint8_t>{0});
  const auto others = std::make_shared<Texture>("Others", 1, 1, PixelFormat::Coverage, std::vector<std::uint8_t>{0});
  // The texture puts the second rectangle into a batch of its own, which is why the cases can
  // alter batches[1] without touching the first rectangle.
  const DrawList before = Frame().Add({10, 10, 20, 20}).Add({50, 50, 20, 20}, Color::White, glyphs).list;
  const struct {
    const char* what;
    void (*change)(DrawList&, const TexturePtr&);
  } cases[] = {
      {"other letters in the same place", [](DrawList& list, const TexturePtr&) { list.vertices[4].uv.x = 0.5F; }},
      {"another texture", [](DrawList& list, const TexturePtr& other) { list.batches[1].texture = other; }},
      {"a narrower clip", [](DrawList& list, const TexturePtr&) { list.batches[1].clip.width = 60; }},
      {"a fainter piece", [](DrawList& list, const TexturePtr&) { list.vertices[5].color.a = 0.5F; }},
  };
  for (const auto& [what, change] : cases) {
    FrameDamage damage;
    (void)damage.Update(before, Screen);
    // The copy shares its textures with the first list but owns its vertices and batches, so a
    // change made here does not reach the frame already given to Update.
    DrawList after = before;
    change(after, others);
    EXPECT_EQ(damage.Update(after, Screen).areas, (std::vector<PixelArea>{{49, 49, 22, 22}})) << what;
  }
}

TEST(FrameDamage, SeesAnEditedTextureAndAListItCannotRead) {
  const auto glyphs = std::make_shared<Texture>("Glyphs", 1, 1, PixelFormat::Coverage, std::vector<std::uint8_t>{0});
  FrameDamage damage;
  const Frame frame = Frame().Add({10, 10, 20, 20}).Add({50, 50, 20, 20}, Color::White, glyphs);
  (void)damage.Update(frame.list, Screen);
  // The list keeps the same texture pointer and only the bytes behind it change, so the edit has
  // to be noticed through the texture itself.
  glyphs->Edit()[0] = 255;
  EXPECT_EQ(damage.Update(frame.list, Screen).areas, (std::vector<PixelArea>{{49, 49, 22, 22}}));

  DrawList unread = frame.list;
  // The remaining piece accounts for 6 of the 12 indices, so the pieces no longer describe the
  // whole list.
  unread.pieces.pop_back();
  EXPECT_TRUE(damage.Update(unread, Screen).whole);
  unread = frame.list;
  // The list has 8 vertices, so index 99 points past the end.
  unread.indices.back() = 99;
  // The list is a good one again, but the frame before it could not be read, so there is nothing
  // to compare it with. Only after this call is the list with the bad index tried.
  EXPECT_TRUE(damage.Update(frame.list, Screen).whole) << "after a list that could not be read";
  EXPECT_TRUE(damage.Update(unread, Screen).whole);
}

TEST(FrameDamage, DrawsMuchChangeWhole) {
  FrameDamage damage;
  (void)damage.Update(Frame().Add({0, 0, 100, 200}, Color::Black).list, Screen);
  // A single piece changes here, but it fills the whole screen.
  EXPECT_TRUE(damage.Update(Frame().Add({0, 0, 100, 200}).list, Screen).whole);
  Frame many;
  // The 600 small squares reach to 91 across and 60 up. Even one area around them all, with its
  // margin, would be 92 by 61 pixels, about 28% of the screen, so it is their number and not their
  // size that makes the next frame whole.
  for (int row = 0; row < 60; ++row) {
    for (int column = 0; column < 10; ++column) {
      many.Add({static_cast<float>(column) * 10, static_cast<float>(row), 1, 1});
    }
  }
  (void)damage.Update(many.list, Screen);
  EXPECT_TRUE(damage.Update(Frame().list, Screen).whole) << "more pieces changed than are worth comparing";
}

// The third argument of Update says how many leading indices the kept picture holds. The answer is
// either the parts of the picture to refresh, in underlayStale, or underlayLost when the picture
// as a whole can no longer be used.
TEST(FrameDamage, SaysWhereAKeptPictureOfTheFirstIndicesIsStale) {
  // A picture is kept of the first two pieces (twelve indices); the third is the one that changes at every frame.
  const auto frame = [](Color second, Rect third, bool extra) {
    Frame built;
    built.Add({10, 10, 20, 20});
    // The extra piece goes between the first and the second. The first twelve indices then hold
    // the first piece and the extra one, while the second piece moves out of the picture.
    if (extra) {
      built.Add({0, 150, 5, 5});
    }
    return built.Add({50, 50, 20, 20}, second).Add(third);
  };
  const Rect breath{30, 100, 10, 10};
  DrawList joined = frame(Color::White, breath, false).list;
  // Vertices and indices stay exactly as they were; only the bounds of the pieces differ. Pieces
  // can then no longer be matched one to one, and the picture counts as lost instead of partly
  // stale.
  joined.pieces = {{0, 12}, {12, 6}};
  const struct {
    const char* what;
    DrawList after;
    // These parts are listed as found, without merging: a piece that changes colour in place
    // appears twice, once for where it was and once for where it is. An inserted piece gives the
    // place of the one it displaced and then its own.
    std::vector<PixelArea> stale;
    bool lost;
  } cases[] = {
      {"nothing beneath", frame(Color::White, {30, 100, 12, 12}, false).list, {}, false},
      {"a colour beneath", frame(Color::Black, breath, false).list, {{49, 49, 22, 22}, {49, 49, 22, 22}}, false},
      {"a piece put beneath, of as many indices as the one in its place",
       frame(Color::White, breath, true).list,
       {{49, 49, 22, 22}, {0, 149, 6, 7}},
       false},
      {"two pieces beneath joined", joined, {}, true},
  };
  for (const auto& [what, after, stale, lost] : cases) {
    FrameDamage damage;
    (void)damage.Update(frame(Color::White, breath, false).list, Screen);
    const Damage changed = damage.Update(after, Screen, 12);
    EXPECT_EQ(changed.underlayStale, stale) << what;
    EXPECT_EQ(changed.underlayLost, lost) << what;
    // A stale part must lie inside one of the areas to be drawn again, since otherwise the picture
    // would be refreshed where the screen is not.
    for (const PixelArea& part : changed.underlayStale) {
      const auto holds = [&part](const PixelArea& area) {
        return area.left <= part.left && area.bottom <= part.bottom && part.Right() <= area.Right() &&
               part.Top() <= area.Top();
      };
      EXPECT_TRUE(std::ranges::any_of(changed.areas, holds)) << what << ": a stale part is drawn again";
    }
  }
  FrameDamage damage;
  (void)damage.Update(frame(Color::White, breath, false).list, Screen);
  EXPECT_TRUE(damage.Update(frame(Color::Black, {0, 0, 100, 200}, false).list, Screen, 12).underlayLost)
      << "a frame drawn whole";
}

// The square covers 40 to 50 across and then 41 to 51, which with the margin is 39 to 52. A
// rectangle from 20 to 80 hides all of that, and one that starts at 42 leaves the left edge in
// view. Being hidden takes an opaque cover, drawn later, that is itself the same in both frames.
TEST(FrameDamage, LeavesOutAChangeThatAnUnchangedOpaquePieceAboveHides) {
  // A square that moves by a pixel, beneath or above what may hide it.
  const struct {
    const char* what;
    Frame (*frame)(float);
    bool hidden;
  } cases[] = {
      {"beneath an opaque rectangle",
       [](float x) { return Frame().Add({x, 50, 10, 10}).Add({20, 30, 60, 60}, Opaque); }, true},
      {"beneath an opaque disc", [](float x) { return Frame().Add({x, 50, 10, 10}).AddFan({45, 55}, 30, 32, Opaque); },
       true},
      {"beneath a translucent disc",
       [](float x) { return Frame().Add({x, 50, 10, 10}).AddFan({45, 55}, 30, 32, Opaque.WithAlpha(0.9F)); }, false},
      {"beneath an opaque rectangle that it reaches past",
       [](float x) { return Frame().Add({x, 50, 10, 10}).Add({42, 30, 60, 60}, Opaque); }, false},
      {"above an opaque rectangle", [](float x) { return Frame().Add({20, 30, 60, 60}, Opaque).Add({x, 50, 10, 10}); },
       false},
  };
  for (const auto& [what, frame, hidden] : cases) {
    FrameDamage damage;
    (void)damage.Update(frame(40).list, Screen);
    const Damage changed = damage.Update(frame(41).list, Screen);
    EXPECT_EQ(changed.areas.empty(), hidden) << what;
  }
  FrameDamage damage;
  (void)damage.Update(Frame().Add({40, 50, 10, 10}).Add({20, 30, 60, 60}, Opaque).list, Screen);
  // The square stays beneath the rectangle in both frames, but the rectangle changes colour, so
  // its own area has to be drawn.
  EXPECT_FALSE(
      damage.Update(Frame().Add({41, 50, 10, 10}).Add({20, 30, 60, 60}, Color::White).list, Screen).areas.empty())
      << "a rectangle that changes itself hides nothing";
}

// The square is larger than the card, so its move shows around the card and leaves one area to
// draw. Within that area a run of opaque pieces may be skipped where the fan after them covers the
// same pixels; Covered holds the index range to skip and the pixels where that holds.
TEST(FrameDamage, FindsWhereALaterOpaqueFanCoversTheOpaquePiecesJustBeforeIt) {
  // A translucent square moves beneath a card and a disc; where the disc covers the card, the card need not be drawn.
  const TexturePtr white =
      std::make_shared<Texture>("White", 1, 1, PixelFormat::Rgba, std::vector<std::uint8_t>{255, 255, 255, 255});
  const auto frame = [](float x, Color card, const TexturePtr& picture, Color disc, bool between) {
    Frame made;
    made.Add({0, 0, 100, 200}, Color::Black).Add({x, 40, 60, 60}, Color::White.WithAlpha(0.5F));
    made.Add({25, 45, 50, 50}, card, picture);
    if (between) {
      // This strip is translucent and crosses the disc. It sits between card and disc in the list,
      // so the piece just before the disc is no longer opaque.
      made.Add({0, 60, 100, 5}, Color::White.WithAlpha(0.5F));
    }
    return made.AddFan({50, 70}, 22, 32, disc);
  };
  const struct {
    const char* what;
    Color card;
    TexturePtr picture;
    Color disc;
    bool between;
    bool covered;
  } cases[] = {
      {"an opaque card beneath an opaque disc", Opaque, nullptr, Opaque, false, true},
      {"a translucent card", Opaque.WithAlpha(0.9F), nullptr, Opaque, false, false},
      {"a card with a picture", Opaque, white, Opaque, false, false},
      {"beneath a translucent disc", Opaque, nullptr, Opaque.WithAlpha(0.9F), false, false},
      {"with a translucent layer between them", Opaque, nullptr, Opaque, true, false},
  };
  for (const auto& [what, card, picture, disc, between, covered] : cases) {
    SCOPED_TRACE(what);
    FrameDamage damage;
    (void)damage.Update(frame(20, card, picture, disc, between).list, Screen);
    const Frame moved = frame(21, card, picture, disc, between);
    const Damage changed = damage.Update(moved.list, Screen);
    ASSERT_EQ(changed.areas.size(), 1U);
    ASSERT_EQ(changed.covered.size(), covered ? 1U : 0U);
    if (covered) {
      const Damage::Covered& found = changed.covered.front();
      // Pieces 0 and 1 are the background and the square, so 2 is the card and 3 the disc when
      // nothing lies between them.
      EXPECT_EQ(found.firstIndex, moved.list.pieces[2].firstIndex) << "the card";
      EXPECT_EQ(found.endIndex, moved.list.pieces[3].firstIndex) << "up to the disc";
      // Within the area, and inside the disc with a pixel to spare at every corner.
      const PixelArea& area = changed.areas.front();
      const PixelArea& pixels = found.pixels;
      EXPECT_TRUE(pixels.left >= area.left && pixels.bottom >= area.bottom && pixels.Right() <= area.Right() &&
                  pixels.Top() <= area.Top());
      const auto at = [](int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); };
      // The corners are pushed out by a pixel before the check. A disc is convex, so four corners
      // inside it put the whole rectangle inside it.
      for (const Vec2 corner : {at(pixels.left - 1, pixels.bottom - 1), at(pixels.Right() + 1, pixels.Top() + 1),
                                at(pixels.left - 1, pixels.Top() + 1), at(pixels.Right() + 1, pixels.bottom - 1)}) {
        // The fan is a polygon of 32 sides, and the middle of a side lies nearer the centre than a
        // corner does: 22 * cos(Tau / 64) is about 21.89. Testing against 22 would accept points
        // outside the drawn shape.
        EXPECT_LT((corner - Vec2(50, 70)).Length(), 22 * std::cos(Tau / 64));
      }
      // Guards against an answer that is correct but too small to be of use. The largest square in
      // the disc has sides of about 31 pixels, so 20 by 20 leaves room for the margin.
      EXPECT_GE(pixels.Pixels(), 20 * 20);
    }
  }
}

TEST(FrameDamage, MergesAreasThatMeetAndTheClosestBeyondTheLimit) {
  // The first two areas share the edge at 10 and become one although three areas are well under
  // the limit of 8.
  EXPECT_EQ(MergeAreas({{0, 0, 10, 10}, {10, 0, 10, 10}, {50, 50, 1, 1}}, 8),
            (std::vector<PixelArea>{{0, 0, 20, 10}, {50, 50, 1, 1}}));
  // Nothing touches here, but the limit is 2, so the pair with the smallest gap is joined and the
  // two empty columns between them are included.
  EXPECT_EQ(MergeAreas({{0, 0, 10, 10}, {12, 0, 10, 10}, {90, 90, 10, 10}}, 2),
            (std::vector<PixelArea>{{0, 0, 22, 10}, {90, 90, 10, 10}}));
  // The target has twice the size of the screen, so 0.5 to 1.5 becomes pixels 1 to 3, and the
  // margin makes it 0 to 4.
  EXPECT_EQ(CoveringPixels({0.5F, 0.5F, 1, 1}, {2, 2}, {4, 4}), (PixelArea{0, 0, 4, 4}));
}

}  // namespace
}  // namespace Vusk::Testing
