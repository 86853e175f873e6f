// A text as glyphs on one endless line, measured in ems so that it serves every size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/geometry.hpp"

namespace Vusk {

class Face;

struct ShapedGlyph {
  std::uint32_t id = 0;
  std::size_t face = 0;
  std::size_t cluster = 0;  ///< The first code point that it stands for.
  Vec2 position;
};

struct ShapedText {
  /// Each character takes the first of the faces that has it.
  ShapedText(std::string_view text, std::vector<std::shared_ptr<Face>> fontFaces);

  /// The advance of the code points from `begin` up to `end`.
  float Width(std::size_t begin, std::size_t end) const { return stops[end] - stops[begin]; }
  std::span<const ShapedGlyph> Glyphs(std::size_t begin, std::size_t end) const;

  std::u32string codePoints;
  std::vector<std::shared_ptr<Face>> faces;
  std::vector<ShapedGlyph> glyphs;
  /// The pen's place before each code point, and after the last.
  std::vector<float> stops;
};

}  // namespace Vusk
