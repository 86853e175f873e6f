/*
 * Cuts a shaped text into ranges of code points, first at line feeds and then, within each
 * paragraph, by width. BreakParagraph asks NextLine for one line at a time and skips the spaces
 * between them. Each step moves at least one character on, which is what ends the loops even when
 * the width is zero.
 */
#include "platform/text/line_breaker.hpp"

#include <algorithm>

#include "platform/text/shaped_text.hpp"

namespace Vusk {
namespace {

/// The end of the most that fits, but at least one character with its combining marks.
std::size_t FittingEnd(const ShapedText& text, std::size_t begin, std::size_t limit, float maxWidth) {
  std::size_t end = std::min(begin + 1, limit);
  // A code point without width joins the line even when it is full, so a combining mark is not
  // parted from its base.
  while (end < limit && (text.Width(begin, end + 1) <= maxWidth || text.Width(end, end + 1) == 0)) {
    ++end;
  }
  return end;
}

TextLine NextLine(const ShapedText& text, std::size_t begin, std::size_t limit, float maxWidth) {
  const std::size_t fitting = FittingEnd(text, begin, limit, maxWidth);
  if (fitting == limit) {
    return {begin, limit};
  }
  const std::u32string& codePoints = text.codePoints;
  // Here fitting is below limit, so codePoints[fitting] exists. With "ab cd" and room for two, the
  // space at 2 ends the line at once and "ab" stays whole.
  for (std::size_t end = fitting; end > begin; --end) {
    if (codePoints[end] == U' ' && codePoints[end - 1] != U' ') {
      return {begin, end};
    }
  }
  return {begin, fitting, true};
}

void BreakParagraph(const ShapedText& text, std::size_t begin, std::size_t limit, float maxWidth,
                    std::vector<TextLine>& lines) {
  do {
    lines.push_back(NextLine(text, begin, limit, maxWidth));
    // The search stops at a line feed, which is limit itself, or gives npos at the end of the
    // text; both end the loop.
    begin = text.codePoints.find_first_not_of(U' ', lines.back().end);
  } while (begin < limit);
}

}  // namespace

std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth) {
  std::vector<TextLine> lines;
  // Reaching size() is deliberate: "a\n" gives {0, 1} and then the empty line {2, 2}.
  for (std::size_t begin = 0; begin <= text.codePoints.size();) {
    const std::size_t limit = std::min(text.codePoints.find(U'\n', begin), text.codePoints.size());
    BreakParagraph(text, begin, limit, maxWidth, lines);
    begin = limit + 1;
  }
  return lines;
}

}  // namespace Vusk
