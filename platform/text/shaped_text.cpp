/*
 * Turns a text into positioned glyphs and a table of pen places, from which widths are read by
 * subtraction. The constructor splits the text into runs that share a face and shapes each run as
 * a whole. Clusters are shifted from the run to the whole text, so they index codePoints and stops
 * alike.
 */
#include "platform/text/shaped_text.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "base/text.hpp"
#include "platform/text/face.hpp"

namespace Vusk {
namespace {

/// Nothing for a control character, which takes no room. One that no face has shows as the first face's box.
std::optional<std::size_t> FaceFor(const ShapedText& text, std::size_t position) {
  const char32_t codePoint = text.codePoints[position];
  if (IsControl(codePoint)) {
    return std::nullopt;
  }
  const auto found = std::ranges::find_if(text.faces, [&](const auto& face) { return face->Has(codePoint); });
  return found != text.faces.end() ? found - text.faces.begin() : 0;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, std::vector<std::shared_ptr<Face>> fontFaces)
    : codePoints(DecodeUtf8(text)), faces(std::move(fontFaces)), stops(codePoints.size() + 1) {
  std::ranges::replace(codePoints, U'\t', U' ');
  float pen = 0;
  for (std::size_t begin = 0, end = 0; begin < codePoints.size(); begin = end) {
    const std::optional<std::size_t> face = FaceFor(*this, begin);
    do {
      ++end;
    } while (end < codePoints.size() && FaceFor(*this, end) == face);
    // Control characters get no glyphs, and their stops add nothing, so their width is zero.
    if (!face) {
      continue;
    }
    for (const FaceGlyph& glyph : faces[*face]->Shape(std::u32string_view(codePoints).substr(begin, end - begin))) {
      glyphs.push_back({glyph.id, *face, begin + glyph.cluster, Vec2(pen, 0) + glyph.offset});
      // For now each stop holds only the advance of the code point before it. A ligature over two
      // code points with an advance of 0.6 leaves 0.6 and 0, so the second has no width.
      stops[begin + glyph.cluster + 1] += glyph.advance;
      pen += glyph.advance;
    }
  }
  std::partial_sum(stops.begin(), stops.end(), stops.begin());
}

std::span<const ShapedGlyph> ShapedText::Glyphs(std::size_t begin, std::size_t end) const {
  // The binary search relies on glyphs lying in ascending order of cluster.
  return {std::ranges::lower_bound(glyphs, begin, {}, &ShapedGlyph::cluster),
          std::ranges::lower_bound(glyphs, end, {}, &ShapedGlyph::cluster)};
}

}  // namespace Vusk
