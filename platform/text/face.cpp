/*
 * Opens a font from memory in two libraries at once: HarfBuzz picks and places the glyphs, and
 * FreeType draws them. Both read the same bytes without copying them, so the face holds on to
 * their owner. Shape answers in ems, free of any pixel size, while Rasterise changes state kept in
 * the face: the current size and FreeType's glyph slot.
 */
#include "platform/text/face.hpp"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Vusk {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
  // For example, 12.5 pixels become 800.
  return std::lround(pixels * 64);
}

hb_font_t* CreateShaper(std::string_view bytes) {
  hb_blob_t* blob =
      hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  // The font holds its own reference to the face, and the face to the blob, so dropping these two
  // leaves the font as their keeper.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
  GlyphBitmap bitmap{slot.bitmap_left, slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                     static_cast<int>(slot.bitmap.rows)};
  for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
    // The pitch is the step from row to row and may exceed the width, so any padding is left
    // behind.
    const unsigned char* start = slot.bitmap.buffer + row * slot.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
  }
  return bitmap;
}

}  // namespace

void Face::Release::operator()(FT_LibraryRec_* library) const {
  FT_Done_FreeType(library);
}

void Face::Release::operator()(FT_FaceRec_* face) const {
  FT_Done_Face(face);
}

void Face::Release::operator()(hb_font_t* font) const {
  hb_font_destroy(font);
}

std::shared_ptr<Face> Face::Open(std::string bytes) {
  auto owned = std::make_shared<const std::string>(std::move(bytes));
  // Moving the shared pointer leaves the string where it is, so the view stays valid.
  const std::string_view view = *owned;
  return Open(std::move(owned), view);
}

std::shared_ptr<Face> Face::Open(std::shared_ptr<const void> owner, std::string_view bytes) {
  auto face = std::make_shared<Face>();
  // Members are destroyed in reverse order: shaper, outlines, library, and last the hold on these
  // bytes, which the others read.
  face->dataOwner = std::move(owner);
  face->data = bytes;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    return nullptr;
  }
  face->library.reset(library);
  FT_Face outlines = nullptr;
  const auto* start = reinterpret_cast<const FT_Byte*>(face->data.data());
  if (FT_New_Memory_Face(library, start, static_cast<FT_Long>(face->data.size()), 0, &outlines) != 0) {
    return nullptr;
  }
  face->outlines.reset(outlines);
  face->shaper.reset(CreateShaper(face->data));
  return FT_IS_SCALABLE(outlines) ? face : nullptr;
}

bool Face::Has(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper.get(), codePoint, &glyph) != 0;
}

float Face::ToEms(int fontUnits) const {
  return static_cast<float>(fontUnits) / static_cast<float>(outlines->units_per_EM);
}

float Face::Ascent() const {
  return ToEms(outlines->ascender);
}

float Face::Descent() const {
  // FreeType gives a descender below the baseline as negative: -250 in an em of 1000 units becomes
  // 0.25.
  return -ToEms(outlines->descender);
}

std::vector<FaceGlyph> Face::Shape(std::u32string_view run) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  const std::vector<std::uint32_t> units(run.begin(), run.end());
  hb_buffer_add_utf32(buffer.get(), units.data(), static_cast<int>(units.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Left unset, the language would come from the process's locale.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("ru", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(shaper.get(), buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<FaceGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // The shaper has no scale set, so HarfBuzz answers in font units: an advance of 600 in an em
    // of 1000 is 0.6.
    glyphs.push_back({infos[i].codepoint,
                      infos[i].cluster,
                      {ToEms(places[i].x_offset), ToEms(places[i].y_offset)},
                      ToEms(places[i].x_advance)});
  }
  return glyphs;
}

GlyphBitmap Face::Rasterise(std::uint32_t glyph, float emPixels, float shift) {
  if (emPixels != currentEmPixels) {
    // With no resolution given, FreeType assumes 72 dots an inch, which makes a point one pixel.
    if (FT_Set_Char_Size(outlines.get(), 0, ToFixed(emPixels), 0, 0) != 0) {
      return {};
    }
    currentEmPixels = emPixels;
  }
  // Light hinting sharpens the horizontal edges and leaves the widths, and so the layout, as they are.
  if (FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // The shift must come between loading and rendering, which turns the slot's outline into pixels;
  // 0.25 of a pixel is 16 units.
  FT_Outline_Translate(&outlines->glyph->outline, ToFixed(shift), 0);
  if (FT_Render_Glyph(outlines->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return {};
  }
  return CopyBitmap(*outlines->glyph);
}

}  // namespace Vusk
