// The glyphs of a scene, rasterised on first use and packed into a few textures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/scene/geometry.hpp"
#include "platform/scene/texture.hpp"

namespace Vusk {

class Face;
struct GlyphBitmap;

struct AtlasGlyph {
  TexturePtr page;  ///< Null for a glyph with no ink.
  Rect box;
  Rect uv;
};

class GlyphAtlas {
 public:
  /// Larger text is magnified from this size.
  static constexpr float MaxEmPixels = 256;

  /// The glyph as it looks with the pen at a point in pixels. Its box lies on whole pixels.
  AtlasGlyph Place(const std::shared_ptr<Face>& face, std::uint32_t glyph, float emPixels, Vec2 pen);

  /// Forgets everything once resizing has left too many sizes behind. Call it between frames.
  void ResetWhenCrowded();
  /// Moves on with every reset and every page that grows, so that labels let go of the old pages.
  int Generation() const { return generation; }

 private:
  using GlyphKey = std::tuple<std::shared_ptr<Face>, std::uint32_t, float, int>;

  AtlasGlyph Pack(const GlyphBitmap& bitmap);
  /// Moves the cursor to where a box of this size is free.
  void MakeRoom(int width, int height);
  /// Replaces the last page with one twice as tall that holds the same glyphs.
  void GrowPage();

  std::map<GlyphKey, AtlasGlyph> glyphs;
  std::vector<std::shared_ptr<Texture>> pages;
  int cursorX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
  int generation = 0;
};

}  // namespace Vusk
