/*
 * Shapes a text once and then measures, arranges and paints it at whatever size is chosen. Arrange
 * picks the font size, breaks the lines and sets their baselines; Paint fills in the glyph quads
 * when the scale or the atlas generation has changed. Measurements in ems become canvas units when
 * multiplied by the font size. Lines, Bounds and Paint work on what the last Arrange left, so it
 * has to come first.
 */
#include "platform/text/text_block.hpp"

#include <algorithm>
#include <limits>

#include "base/text.hpp"
#include "platform/scene/painter.hpp"
#include "platform/text/font.hpp"
#include "platform/text/markup.hpp"
#include "platform/text/shaped_text.hpp"

namespace Vusk {
namespace {

/// Text that was given exactly its preferred size must fit, whatever rounding layout has added.
constexpr float Slack = 0.02F;
constexpr float Unbounded = std::numeric_limits<float>::infinity();

}  // namespace

TextBlock::TextBlock(Font& font, const std::string& text, const TextStyle& textStyle)
    : style(textStyle), ascent(font.Ascent()), descent(font.Descent()) {
  // The colours run parallel to the plain text, so a glyph's cluster finds its colour later.
  MarkedText marked = style.richText ? ParseMarkup(text) : MarkedText{text};
  shaped = font.Shape(marked.plain, style.bold);
  colors = std::move(marked.colors);
}

float TextBlock::PreferredWidth() const {
  return Widest(Break(style.fontSize, Unbounded), style.fontSize);
}

float TextBlock::PreferredHeight(float width) const {
  return Height(Break(style.fontSize, width).size(), style.fontSize);
}

std::vector<TextLine> TextBlock::Break(int size, float width) const {
  // Lines are broken in ems: a width of 100 at size 20 allows 100.02 / 20 = 5.001. Without
  // wrapping, only line feeds break.
  return BreakLines(*shaped, style.wrap ? (width + Slack) / static_cast<float>(size) : Unbounded);
}

float TextBlock::Widest(const std::vector<TextLine>& broken, int size) const {
  float widest = 0;
  for (const TextLine& line : broken) {
    widest = std::max(widest, shaped->Width(line.begin, line.end));
  }
  return widest * static_cast<float>(size);
}

float TextBlock::LineAdvance(int size) const {
  return (ascent + descent) * style.lineSpacing * static_cast<float>(size);
}

float TextBlock::Height(std::size_t lineCount, int size) const {
  // Line spacing counts only between lines. With ascent 0.8, descent 0.2, spacing 1.5 and size 10,
  // three lines take 10 + 2 * 15 = 40. The count must be at least 1, or the unsigned subtraction
  // wraps; BreakLines sees to that.
  return (ascent + descent) * static_cast<float>(size) + LineAdvance(size) * static_cast<float>(lineCount - 1);
}

bool TextBlock::Fits(int size, Vec2 room) const {
  const std::vector<TextLine> broken = Break(size, room.x);
  // The width still needs checking after breaking, since unwrapped lines and single wide
  // characters can exceed it. A split word counts as not fitting, so best fit shrinks the text
  // first.
  return Height(broken.size(), size) <= room.y + Slack && Widest(broken, size) <= room.x + Slack &&
         std::ranges::none_of(broken, &TextLine::splitsWord);
}

int TextBlock::ChooseSize(Vec2 room) const {
  if (style.bestFitMax <= 0) {
    return style.fontSize;
  }
  int size = style.bestFitMax;
  // The lower bound is returned even if it does not fit. Keeping it at 1 or more avoids a division
  // by zero in Break.
  while (size > std::max(style.bestFitMin, 1) && !Fits(size, room)) {
    --size;
  }
  return size;
}

void TextBlock::Arrange(const Rect& newBox) {
  if (box == newBox) {
    return;
  }
  box = newBox;
  fontSize = ChooseSize(newBox.Size());
  std::vector<TextLine> broken = Break(fontSize, newBox.width);
  // Lines go from the bottom, and the first one stays even when it is too tall.
  while (style.truncate && broken.size() > 1 && Height(broken.size(), fontSize) > newBox.height + Slack) {
    broken.pop_back();
  }

  const Vec2 share = LeadingShare(style.align);
  const auto em = static_cast<float>(fontSize);
  // The y axis points up. With the top at 100, a box height of 60, a text height of 40, share 0.5,
  // ascent 0.8 and size 20, the first baseline is 100 - 10 - 16 = 74.
  float baseline = newBox.Top() - (newBox.height - Height(broken.size(), fontSize)) * share.y - ascent * em;
  lines.clear();
  for (const TextLine& range : broken) {
    const float width = shaped->Width(range.begin, range.end) * em;
    lines.push_back({range, width, {newBox.Left() + (newBox.width - width) * share.x, baseline}});
    baseline -= LineAdvance(fontSize);
  }
  // The new lines have no quads yet; zero differs from any positive scale, so the next Paint makes
  // them.
  rasterisedScale = 0;
}

std::vector<std::string> TextBlock::Lines() const {
  std::vector<std::string> texts;
  for (const ArrangedLine& line : lines) {
    texts.push_back(EncodeUtf8(shaped->codePoints.substr(line.range.begin, line.range.end - line.range.begin)));
  }
  return texts;
}

Rect TextBlock::Bounds() const {
  // Dereferencing needs at least one line, hence an earlier Arrange.
  const ArrangedLine& widest = *std::ranges::max_element(lines, {}, &ArrangedLine::width);
  const float bottom = lines.back().baselineStart.y - descent * static_cast<float>(fontSize);
  return {widest.baselineStart.x, bottom, widest.width, Height(lines.size(), fontSize)};
}

void TextBlock::Rasterise(GlyphAtlas& atlas, float pixelsPerUnit) {
  const float emPixels = Clamp(static_cast<float>(fontSize) * pixelsPerUnit, 1, GlyphAtlas::MaxEmPixels);
  // Undoes the clamp as well: size 200 at scale 2 would be 400 pixels, is rasterised at 256, and
  // each pixel then spans 0.78125 units.
  const float unitsPerPixel = static_cast<float>(fontSize) / emPixels;
  for (ArrangedLine& line : lines) {
    line.quads.clear();
    // Glyph positions run along the whole unbroken text, so each line subtracts the place where it
    // starts.
    const Vec2 lineStart(shaped->stops[line.range.begin], 0);
    for (const ShapedGlyph& glyph : shaped->Glyphs(line.range.begin, line.range.end)) {
      AtlasGlyph placed =
          atlas.Place(shaped->faces[glyph.face], glyph.id, emPixels, (glyph.position - lineStart) * emPixels);
      if (placed.page) {
        placed.box = Rect::Between(placed.box.Min() * unitsPerPixel, placed.box.Max() * unitsPerPixel);
        line.quads.push_back({std::move(placed), colors.empty() ? std::nullopt : colors[glyph.cluster]});
      }
    }
  }
  rasterisedScale = pixelsPerUnit;
  // Read after the loop, because Place can grow a page and move the generation on. Quads made
  // before that keep their old page alive and still draw from it.
  rasterisedGeneration = atlas.Generation();
}

void TextBlock::Paint(Painter& painter, Color color) {
  if (rasterisedScale != painter.PixelsPerUnit() || rasterisedGeneration != painter.Atlas().Generation()) {
    Rasterise(painter.Atlas(), painter.PixelsPerUnit());
  }
  for (const ArrangedLine& line : lines) {
    // Snapping the line's start once, not each glyph, keeps the spacing between glyphs as it was
    // rasterised.
    const Vec2 start = painter.SnapToPixel(line.baselineStart);
    for (const auto& [glyph, marked] : line.quads) {
      painter.AddRect(Rect::Between(start + glyph.box.Min(), start + glyph.box.Max()),
                      marked ? marked->WithAlpha(color.a) : color, glyph.page, glyph.uv);
    }
  }
}

}  // namespace Vusk
