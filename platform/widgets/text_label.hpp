// Text in a rectangle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/graphic.hpp"
#include "platform/text/text_style.hpp"

namespace Vusk {

class Font;
class TextBlock;

/// At first: size 14, upper left, wrapping, free to overflow downwards, no markup. Setters chain.
class TextLabel final : public Graphic {
 public:
  explicit TextLabel(std::string content = {}, int size = 14, Color ink = Color::White);
  ~TextLabel() override;

  const std::string& Text() const { return text; }
  TextLabel& SetText(std::string value);
  TextLabel& SetColor(Color value);
  /// The scene's default font until one is set.
  const std::shared_ptr<Font>& GetFont() const;
  TextLabel& SetFont(std::shared_ptr<Font> value);
  /// The em size in canvas units.
  int FontSize() const { return style.fontSize; }
  TextLabel& SetFontSize(int value);
  bool IsBold() const { return style.bold; }
  TextLabel& SetBold(bool value = true);
  Align GetAlign() const { return style.align; }
  TextLabel& SetAlign(Align value);
  /// A factor on the distance between lines.
  TextLabel& SetLineSpacing(float value);
  bool Wraps() const { return style.wrap; }
  TextLabel& SetWrap(bool value);
  /// Drops the lines that do not fit the height, but never the first.
  bool Truncates() const { return style.truncate; }
  TextLabel& SetTruncate(bool value = true);
  /// Draws at the largest whole size in the range at which the text fits the rectangle.
  bool HasBestFit() const { return style.bestFitMax > 0; }
  TextLabel& SetBestFit(int minSize, int maxSize);
  TextLabel& ClearBestFit() { return SetBestFit(0, 0); }
  /// Reads <color=#RRGGBB>…</color>.
  TextLabel& SetRichText(bool value = true);

  /// Unwrapped, at the font size.
  float PreferredWidth();
  /// Wrapped at the present width, at the font size.
  float PreferredHeight();
  /// The size that is drawn: the font size, or the one that best fit chose.
  int DrawnFontSize();
  /// The lines that are drawn.
  std::vector<std::string> DrawnLines();
  /// The box around them, in local space.
  Rect DrawnBounds();

  float PreferredExtent(Axis axis) override;
  void Paint(Painter& painter) override;

 private:
  void OnAttach() override;
  template <class T>
  TextLabel& Change(T& field, T value);
  /// Null while there is no font.
  TextBlock* Block();
  /// Arranged for the present rectangle.
  TextBlock* ArrangedBlock();

  std::string text;
  std::shared_ptr<Font> font;
  TextStyle style;
  std::unique_ptr<TextBlock> block;
};

}  // namespace Vusk
