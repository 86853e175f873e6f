/*
 * Holds labels to how they wrap, cut, size, align and colour their text, and fonts and the glyph
 * atlas to what drawing relies on. Most tests size a label's node to a sample at size 20, then
 * change the text or settings of that same label and read back what would be drawn. Settings carry
 * over from one expectation to the next within a test, so their order matters. The last two tests
 * look below the label, at vertices, texture coordinates and atlas pages.
 */
#include "platform/text/font.hpp"
#include "platform/text/glyph_atlas.hpp"
#include "platform/text/shaped_text.hpp"
#include "tests/scene/stage.hpp"

namespace Vusk::Testing {
namespace {

using Lines = std::vector<std::string>;

class Labels : public Stage {
 protected:
  /// Exactly as large as the sample is at size 20.
  Ref<TextLabel> LabelSizedFor(const std::string& sample) {
    const Ref<TextLabel> label = canvas->AddChild("Text")->Add<TextLabel>(sample, 20);
    // The box is measured once, from the sample. A later SetText leaves it alone, so the cases can
    // be counted in digits and lines instead of pixels.
    label->GetNode().SetWidth(label->PreferredWidth());
    label->GetNode().SetHeight(label->PreferredHeight());
    return label;
  }
};

TEST_F(Labels, WrapAtSpacesAndInsideOnlyOverlongWords) {
  // Digits are all equally wide, so the line holds five of them.
  const Ref<TextLabel> label = LabelSizedFor("00000");
  // In "12 34 56" the third word would need eight columns, so the line breaks at the space before
  // it. Spaces at a break or at the end vanish, however many, but those inside a line or after a
  // newline stay. The twelve-digit word starts on a line of its own and is cut into 5, 5 and 2. A
  // no-break space gives no place to break, and a final newline opens an empty line.
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"", {""}},
      {"12345", {"12345"}},
      {"12 34 56", {"12 34", "56"}},
      {"1  2", {"1  2"}},
      {"12345   6", {"12345", "6"}},
      {"12345 ", {"12345"}},
      {"1 234567890123", {"1", "23456", "78901", "23"}},
      {"1 23\u00A045", {"1", "23\u00A045"}},
      {"1\n\n 2\n", {"1", "", " 2", ""}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(label->SetText(text).DrawnLines(), lines) << text;
  }
  EXPECT_EQ(label->SetText("123 456 789").SetWrap(false).DrawnLines(), Lines{"123 456 789"});
  // No letter fits a width of zero, yet each line still takes one, or wrapping could not advance.
  // The letters are two bytes long in UTF-8, so a cut between bytes would show here.
  label->SetText("Ё ж").SetWrap(true).GetNode().SetWidth(0);
  EXPECT_EQ(label->DrawnLines(), (Lines{"Ё", "ж"}));
}

TEST_F(Labels, TruncateByWholeLinesButKeepTheFirst) {
  const Ref<TextLabel> label = LabelSizedFor("1\n2");
  // Without truncation the third line is drawn although the box is only two lines high.
  EXPECT_EQ(label->SetText("1\n2\n3").DrawnLines().size(), 3U);
  EXPECT_EQ(label->SetTruncate().DrawnLines(), (Lines{"1", "2"}));
  // Wider spacing pushes the second line past the height measured before, and it goes as a whole.
  EXPECT_EQ(label->SetLineSpacing(1.1F).DrawnLines(), Lines{"1"});
  label->GetNode().SetHeight(1);
  EXPECT_EQ(label->DrawnLines(), Lines{"1"});
}

TEST_F(Labels, BestFitTakesTheLargestSizeThatFits) {
  const Ref<TextLabel> label = LabelSizedFor("0000");
  // The box is four digits wide and one line high at size 20. Five digits fit at 4 × 20 / 5 = 16,
  // but a minimum of 18 wins even though the text then overflows. Two words of six fit at 10 as
  // two lines, half as high each. Ten digits give 8, not 10: cutting the word into two lines does
  // not count as fitting.
  const struct {
    const char* text;
    int min, max, size;
  } cases[] = {
      {"0", 8, 16, 16},
      {"0", 8, 40, 20},
      {"00000", 8, 40, 16},
      {"00000", 18, 40, 18},
      {"000000 000000", 8, 40, 10},
      {"0000000000", 5, 40, 8},
  };
  for (const auto& [text, min, max, size] : cases) {
    EXPECT_EQ(label->SetText(text).SetBestFit(min, max).DrawnFontSize(), size) << text << " from " << min;
  }
  EXPECT_EQ(label->ClearBestFit().DrawnFontSize(), 20);
}

TEST_F(Labels, AlignInTheirRectangle) {
  // Bounds are measured from the centre of the node with y upwards, so a box of 200 × 100 reaches
  // from (-100, -50) to (100, 50).
  const Ref<TextLabel> label = Box(canvas, {0, 0, 200, 100})->Add<TextLabel>("Ход", 20);
  EXPECT_LT(Distance(label->SetAlign(Align::MiddleCentre).DrawnBounds().Centre(), {}), 0.01F);
  EXPECT_LT(Distance(label->SetAlign(Align::UpperRight).DrawnBounds().Max(), {100, 50}), 0.01F);
  EXPECT_LT(Distance(label->SetAlign(Align::LowerLeft).DrawnBounds().Min(), {-100, -50}), 0.01F);
}

TEST_F(Labels, ReadColourTagsOnlyWhenAsked) {
  const std::string text = "a<color=#FF0000>b</color>c</color><color=#12>";
  const Ref<TextLabel> label = canvas->AddChild("Text")->Add<TextLabel>(text, 12, Color::Black.WithAlpha(0.5F));
  EXPECT_EQ(label->SetWrap(false).DrawnLines(), Lines{text});
  // Only the complete pair is taken out. The closing tag without a partner and the colour of two
  // digits remain as text.
  EXPECT_EQ(label->SetRichText().DrawnLines(), Lines{"abc</color><color=#12>"});

  const std::vector<DrawVertex>& vertices = scene.Draw().vertices;
  // A glyph has four vertices, so "b" starts at 4 and "c" at 8. The tag gives the colour but no
  // alpha, which comes from the label; after the closing tag the label's own colour returns.
  EXPECT_EQ(vertices.at(4).color, (Color{1, 0, 0, 0.5F}));
  EXPECT_EQ(vertices.at(8).color, label->GetColor());
}

TEST_F(Labels, FindEverySymbolOfTheGameInSomeFont) {
  for (const bool bold : {false, true}) {
    // Glyph 0 is what a font uses for a character it lacks.
    for (const ShapedGlyph& glyph : scene.defaultFont->Shape("Ёж ✓♥★✦◆↗≈−×·…•", bold)->glyphs) {
      EXPECT_NE(glyph.id, 0U) << "character " << glyph.cluster;
    }
  }
  const Ref<TextLabel> label = LabelSizedFor("Жирный");
  // The node still has the width of the regular weight, so this compares bold with regular.
  EXPECT_GT(label->SetBold().PreferredWidth(), label->GetNode().Width());
  EXPECT_EQ(Font::FromBytes("Garbage", "not a font"), nullptr);
}

TEST_F(Labels, PutEachTexelOnOnePixelAtAnyScale) {
  Box(canvas, {10.3F, 20.7F, 200, 50})->Add<TextLabel>("Чёткий текст", 13);
  // Enough sizes to fill the atlas and start it afresh.
  Box(canvas, {0, 100, 360, 600})->Add<TextLabel>("ЖШЩЮФМ ЫДЦ", 90);
  // Steps of 7 give 92 widths from 360 to 997, and so many different scales for the same two
  // labels.
  for (int width = 360; width < 1000; width += 7) {
    scene.SetScreen(ScreenMetrics::OfSize({width, width * 2}));
    const DrawList& list = scene.Draw();
    // Vertices 0 and 2 are opposite corners of the first glyph's quad.
    const DrawVertex& low = list.vertices.at(0);
    const DrawVertex& high = list.vertices.at(2);
    // The page is asked for after each draw, because a full atlas may have put another in its
    // place.
    const TexturePtr& page = list.batches.at(0).texture;
    const Vec2 pageSize(page->Width(), page->Height());
    ASSERT_LT(Distance(low.position, {std::round(low.position.x), std::round(low.position.y)}), 0.01F) << width;
    // Texture coordinates times the page size give texels. A quad as large in pixels as in texels,
    // starting on a whole pixel, is drawn without blur.
    ASSERT_LT(Distance(high.position - low.position, (high.uv - low.uv) * pageSize), 0.01F) << width;
  }
}

TEST_F(Labels, KeepTheirGlyphsTexelsWhenThePageGrows) {
  const auto shaped = scene.defaultFont->Shape("Ж", false);
  // A glyph id means something only together with its face, which the glyph names by an index into
  // the shaped text.
  const std::shared_ptr<Face>& face = shaped->faces.at(shaped->glyphs.at(0).face);
  const std::uint32_t id = shaped->glyphs.at(0).id;
  // Copies the glyph's rectangle out of its page, row by row at one byte a texel, starting from
  // its texture coordinates. Equal results therefore prove that the coordinates point at the same
  // ink.
  const auto texels = [](const AtlasGlyph& placed) {
    const Texture& page = *placed.page;
    const auto column = static_cast<std::ptrdiff_t>(placed.uv.x * static_cast<float>(page.Width()));
    const auto row = static_cast<std::ptrdiff_t>(placed.uv.y * static_cast<float>(page.Height()));
    std::vector<std::uint8_t> held;
    for (std::ptrdiff_t y = row; y < row + static_cast<std::ptrdiff_t>(placed.box.height); ++y) {
      const auto start = page.Pixels().begin() + y * page.Width() + column;
      held.insert(held.end(), start, start + static_cast<std::ptrdiff_t>(placed.box.width));
    }
    return held;
  };

  GlyphAtlas atlas;
  const AtlasGlyph first = atlas.Place(face, id, 40, {});
  const std::vector<std::uint8_t> ink = texels(first);
  // A blank glyph would make the comparisons below hold whatever the atlas did.
  ASSERT_TRUE(std::ranges::any_of(ink, [](std::uint8_t coverage) { return coverage != 0; }));
  const int generation = atlas.Generation();
  // Each size takes up more room until asking for size 40 yields another page. The upper limit
  // ends the loop if that never happens, and the assertion on the page below then fails.
  for (float size = 41; atlas.Place(face, id, 40, {}).page == first.page && size < GlyphAtlas::MaxEmPixels; ++size) {
    atlas.Place(face, id, size, {});
  }

  const AtlasGlyph moved = atlas.Place(face, id, 40, {});
  ASSERT_NE(moved.page, first.page);
  // The page grows in height alone, so a row keeps its length.
  EXPECT_EQ(moved.page->Width(), first.page->Width());
  EXPECT_EQ(moved.page->Height(), 2 * first.page->Height());
  EXPECT_EQ(moved.box, first.box);
  EXPECT_EQ(texels(moved), ink);
  EXPECT_EQ(texels(first), ink);  // Labels still drawing from the old page see what they placed.
  EXPECT_NE(atlas.Generation(), generation);
}

}  // namespace
}  // namespace Vusk::Testing
