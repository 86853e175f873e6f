#include "platform/text/glyph_atlas.hpp"

#include <algorithm>

#include "platform/text/face.hpp"

namespace Vusk {
namespace {

constexpr int PageSide = 1024;
/// A page starts this tall and doubles until it is square, so that a few labels do not fill a megabyte of texture.
constexpr int FirstPageHeight = 128;
constexpr std::size_t MaxPages = 6;
/// The places within a pixel at which a glyph can start; whole pixels alone would space small text unevenly.
constexpr int Phases = 3;
/// Clear pixels around each glyph, so that scaled and turned text fades out at its edges.
constexpr int Border = 1;

}  // namespace

AtlasGlyph GlyphAtlas::Place(const std::shared_ptr<Face>& face, std::uint32_t glyph, float emPixels, Vec2 pen) {
  const float steps = std::round(pen.x * Phases);
  const float wholeX = std::floor(steps / Phases);
  const int phase = static_cast<int>(steps - wholeX * Phases);
  const auto [entry, isNew] = glyphs.try_emplace({face, glyph, emPixels, phase});
  if (isNew) {
    entry->second = Pack(face->Rasterise(glyph, emPixels, static_cast<float>(phase) / Phases));
  }
  AtlasGlyph placed = entry->second;
  placed.box.x += wholeX;
  placed.box.y += std::round(pen.y);
  return placed;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * Border;
  const int height = bitmap.height + 2 * Border;
  if (bitmap.coverage.empty() || width > PageSide || height > PageSide) {
    return {};
  }
  MakeRoom(width, height);
  Texture& page = *pages.back();
  const std::span<std::uint8_t> pixels = page.Edit();
  for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
    const std::ptrdiff_t y = shelfY + Border + bitmap.height - 1 - row;
    std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                pixels.begin() + y * PageSide + cursorX + Border);
  }
  const Vec2 size(width, height);
  const Vec2 fromPen(bitmap.left - Border, bitmap.top - bitmap.height - Border);
  const Vec2 inPage(cursorX, shelfY);
  cursorX += width;
  shelfHeight = std::max(shelfHeight, height);
  const auto texels = [&page](Vec2 point) {
    return Vec2(point.x / PageSide, point.y / static_cast<float>(page.Height()));
  };
  return {pages.back(), Rect::Between(fromPen, fromPen + size), Rect::Between(texels(inPage), texels(inPage + size))};
}

void GlyphAtlas::MakeRoom(int width, int height) {
  if (cursorX + width > PageSide) {
    shelfY += shelfHeight;
    cursorX = shelfHeight = 0;
  }
  if (pages.empty() || shelfY + height > PageSide) {
    pages.push_back(std::make_shared<Texture>("Glyphs", PageSide, FirstPageHeight, PixelFormat::Coverage,
                                              std::vector<std::uint8_t>(std::size_t{PageSide} * FirstPageHeight)));
    cursorX = shelfY = shelfHeight = 0;
  }
  while (shelfY + height > pages.back()->Height()) {
    GrowPage();
  }
}

void GlyphAtlas::GrowPage() {
  const std::shared_ptr<Texture> old = pages.back();
  const int taller = 2 * old->Height();
  // The rows go from the bottom up, so the glyphs keep their texels and only their v is halved, which is exact.
  std::vector<std::uint8_t> pixels(old->Pixels().begin(), old->Pixels().end());
  pixels.resize(std::size_t{PageSide} * taller);
  pages.back() = std::make_shared<Texture>("Glyphs", PageSide, taller, PixelFormat::Coverage, std::move(pixels));
  for (auto& [key, glyph] : glyphs) {
    if (glyph.page == old) {
      glyph.page = pages.back();
      glyph.uv.y /= 2;
      glyph.uv.height /= 2;
    }
  }
  // Labels placed on the old page still draw from it until the new generation has them placed again.
  ++generation;
}

void GlyphAtlas::ResetWhenCrowded() {
  if (pages.size() > MaxPages) {
    glyphs.clear();
    pages.clear();
    ++generation;
  }
}

}  // namespace Vusk
