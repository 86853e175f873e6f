// One font file: which characters it has, how they are shaped and what they look like.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Vusk {

/// In ems.
struct FaceGlyph {
  std::uint32_t id = 0;
  std::size_t cluster = 0;  ///< The first code point that it stands for.
  Vec2 offset;
  float advance = 0;
};

/// Coverage rows, the top one first.
struct GlyphBitmap {
  int left = 0;  ///< From the pen.
  int top = 0;   ///< Above the baseline.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

class Face {
 public:
  /// Null unless the bytes are a scalable font.
  static std::shared_ptr<Face> Open(std::string bytes);
  /// The same for bytes that the owner keeps, such as a mapped file, for as long as the face lives.
  static std::shared_ptr<Face> Open(std::shared_ptr<const void> owner, std::string_view bytes);

  bool Has(char32_t codePoint) const;
  /// In ems, both positive.
  float Ascent() const;
  float Descent() const;
  /// Left to right, with kerning and without ligatures, so that a caret can stand between any two letters.
  std::vector<FaceGlyph> Shape(std::u32string_view run) const;
  /// `shift` moves the outline right by a fraction of a pixel. Empty for a glyph with no ink.
  GlyphBitmap Rasterise(std::uint32_t glyph, float emPixels, float shift);

 private:
  struct Release {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
    void operator()(hb_font_t* font) const;
  };

  float ToEms(int fontUnits) const;

  std::shared_ptr<const void> dataOwner;
  std::string_view data;
  std::unique_ptr<FT_LibraryRec_, Release> library;
  std::unique_ptr<FT_FaceRec_, Release> outlines;
  std::unique_ptr<hb_font_t, Release> shaper;
  float currentEmPixels = 0;
};

}  // namespace Vusk
