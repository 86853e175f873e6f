// One text in one style: measured, fitted into a box and painted. Each stage is kept until its input changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/glyph_atlas.hpp"
#include "platform/text/line_breaker.hpp"
#include "platform/text/text_style.hpp"

namespace Vusk {

class Font;
class Painter;

class TextBlock {
 public:
  TextBlock(Font& font, const std::string& text, const TextStyle& textStyle);

  float PreferredWidth() const;
  float PreferredHeight(float width) const;

  /// Chooses the size and the lines for a box. What follows describes the latest arrangement.
  void Arrange(const Rect& newBox);
  int FontSize() const { return fontSize; }
  std::vector<std::string> Lines() const;
  Rect Bounds() const;
  void Paint(Painter& painter, Color color);

 private:
  struct Quad {
    AtlasGlyph glyph;  ///< Its box is in canvas units from the start of the line's baseline.
    std::optional<Color> color;
  };

  struct ArrangedLine {
    TextLine range;
    float width = 0;
    Vec2 baselineStart;
    std::vector<Quad> quads;
  };

  std::vector<TextLine> Break(int size, float width) const;
  float Widest(const std::vector<TextLine>& broken, int size) const;
  float LineAdvance(int size) const;
  float Height(std::size_t lineCount, int size) const;
  bool Fits(int size, Vec2 room) const;
  int ChooseSize(Vec2 room) const;
  void Rasterise(GlyphAtlas& atlas, float pixelsPerUnit);

  TextStyle style;
  float ascent;
  float descent;
  std::shared_ptr<const ShapedText> shaped;
  std::vector<std::optional<Color>> colors;  ///< Empty without markup.

  std::optional<Rect> box;
  int fontSize = 0;
  std::vector<ArrangedLine> lines;

  float rasterisedScale = 0;
  int rasterisedGeneration = 0;
};

}  // namespace Vusk
