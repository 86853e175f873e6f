// Where a shaped text breaks into lines.
#pragma once

#include <cstddef>
#include <vector>

namespace Vusk {

struct ShapedText;

/// A range of code points, without the line feed or the spaces at which it broke.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool splitsWord = false;
};

/// Breaks at line feeds and, to keep within the width in ems, at spaces; inside a word only when the word is longer
/// than a line. There is always at least one line.
std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth);

}  // namespace Vusk
