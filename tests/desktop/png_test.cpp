/*
 * Checks DecodePng and EncodePng against files that libpng writes on the spot. Each Kind describes
 * one way of storing pixels with two functions of x and y: the samples that go into the file and
 * the colour that must come out. Encode lays the samples out as rows and Write passes them to
 * libpng, which appends the file to a string; the decoded texture is then compared pixel by pixel.
 * The second test makes a round trip and tries damaged input.
 */
#include "platform/desktop/graphics/png.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

namespace Vusk::Testing {
namespace {

constexpr int Side = 9;  // Enough for every pass of an interlaced file to hold pixels.

using Rgba = std::array<std::uint8_t, 4>;

/// A file of one kind: how each pixel is stored, and the colour that it must come out as.
struct Kind {
  const char* name;
  int colorType;
  int bitDepth;
  bool interlaced;
  // One value for each channel, in the units of the file: a palette index, or a level from 0 to 15
  // when the depth is 4 bits.
  std::function<std::vector<int>(int x, int y)> samples;
  std::function<Rgba(int x, int y)> expected;
  std::vector<png_color> palette;
  // May be shorter than the palette; the colours past its end are opaque.
  std::vector<png_byte> paletteAlpha;
  // The one stored colour that comes out with alpha 0, for kinds that have no alpha of their own.
  std::optional<png_color_16> transparent;
};

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value);
}

// libpng calls this with each run of finished bytes. The pointer it hands back is the string given
// to png_set_write_fn.
void Append(png_structp png, png_bytep bytes, std::size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

/// Holds no locals with destructors, since libpng's errors jump out of it.
bool Write(const Kind& kind, png_bytepp rows, std::string* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error inside libpng jumps back to this line with a value other than 0, and the structures
  // are freed here. The jump skips destructors, so the vectors and strings stay with the caller.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, file, Append, nullptr);
  png_set_IHDR(png, info, Side, Side, kind.bitDepth, kind.colorType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!kind.palette.empty()) {
    png_set_PLTE(png, info, kind.palette.data(), static_cast<int>(kind.palette.size()));
  }
  // One chunk serves both forms of transparency: a list of alphas for a palette, or a single
  // colour for grey and RGB. The form not in use is passed as empty.
  if (!kind.paletteAlpha.empty() || kind.transparent) {
    png_set_tRNS(png, info, kind.paletteAlpha.data(), static_cast<int>(kind.paletteAlpha.size()),
                 kind.transparent ? &*kind.transparent : nullptr);
  }
  png_write_info(png, info);
  // The rows hold a whole byte for each sample, even at 1, 2 or 4 bits, and this has libpng
  // squeeze them together.
  if (kind.bitDepth < 8) {
    png_set_packing(png);
  }
  // Makes all the passes of an interlaced file itself, so the rows are prepared in the same way
  // for both layouts.
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::string Encode(const Kind& kind) {
  std::vector<std::vector<png_byte>> bytes(Side);
  std::vector<png_bytep> rows;
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      for (const int sample : kind.samples(x, y)) {
        // PNG stores the high byte first: 7000 becomes 27 and then 88.
        if (kind.bitDepth == 16) {
          bytes[y].push_back(Byte(sample >> 8));
        }
        bytes[y].push_back(Byte(sample & 0xFF));
      }
    }
    // The pointer is taken only when the row is full, since a growing vector may move its bytes.
    rows.push_back(bytes[y].data());
  }
  std::string file;
  EXPECT_TRUE(Write(kind, rows.data(), &file)) << kind.name;
  return file;
}

Rgba Grey(int level, int alpha = 255) {
  return {Byte(level), Byte(level), Byte(level), Byte(alpha)};
}

const std::vector<png_color> Colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};

// Lower depths must be stretched to the full range: a 1-bit sample times 255, a 4-bit one times
// 17, so that 15 gives 255. From 16 bits only the high byte is kept, so 1000 comes out as 3. The
// formulas keep their results within the depth; the largest 16-bit grey is 7000 * 8 + 300 * 8 =
// 58400.
TEST(Png, DecodesEveryKindToRgbaWithTheBottomRowFirst) {
  const Kind kinds[] = {
      {"grey, 1 bit", PNG_COLOR_TYPE_GRAY, 1, false, [](int x, int y) { return std::vector{(x + y) % 2}; },
       [](int x, int y) { return Grey((x + y) % 2 * 255); }},
      {"grey, 4 bits, a transparent level, interlaced",
       PNG_COLOR_TYPE_GRAY,
       4,
       true,
       [](int x, int y) { return std::vector{(3 * x + y) % 16}; },
       [](int x, int y) { return Grey((3 * x + y) % 16 * 17, (3 * x + y) % 16 == 5 ? 0 : 255); },
       {},
       {},
       png_color_16{.gray = 5}},
      {"grey, 16 bits", PNG_COLOR_TYPE_GRAY, 16, false, [](int x, int y) { return std::vector{7000 * x + 300 * y}; },
       [](int x, int y) { return Grey((7000 * x + 300 * y) >> 8); }},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, [](int x, int y) { return std::vector{20 * x, 30 * y}; },
       [](int x, int y) { return Grey(20 * x, 30 * y); }},
      {"palette, 2 bits, with alpha",
       PNG_COLOR_TYPE_PALETTE,
       2,
       false,
       [](int x, int y) { return std::vector{(x + 2 * y) % 4}; },
       [](int x, int y) {
         const png_color colour = Colours[(x + 2 * y) % 4];
         // The file gives alphas for the first two colours only; the last two entries here are the
         // opaque default.
         const int alphas[] = {0, 128, 255, 255};
         return Rgba{colour.red, colour.green, colour.blue, Byte(alphas[(x + 2 * y) % 4])};
       },
       Colours,
       {0, 128}},
      {"palette, 8 bits, interlaced", PNG_COLOR_TYPE_PALETTE, 8, true,
       [](int x, int y) { return std::vector{(x * y) % 4}; },
       [](int x, int y) {
         const png_color colour = Colours[(x * y) % 4];
         return Rgba{colour.red, colour.green, colour.blue, 255};
       },
       Colours},
      {"colour, 8 bits", PNG_COLOR_TYPE_RGB, 8, false, [](int x, int y) { return std::vector{x, y, x * y}; },
       [](int x, int y) { return Rgba{Byte(x), Byte(y), Byte(x * y), 255}; }},
      {"colour, 16 bits, a transparent colour",
       PNG_COLOR_TYPE_RGB,
       16,
       false,
       [](int x, int y) { return std::vector{x * 4000, y * 4000, 1000}; },
       [](int x, int y) { return Rgba{Byte(x * 4000 >> 8), Byte(y * 4000 >> 8), 3, Byte(x == 2 && y == 2 ? 0 : 255)}; },
       {},
       {},
       png_color_16{.red = 8000, .green = 8000, .blue = 1000}},
      {"colour and alpha, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true,
       [](int x, int y) { return std::vector{x, y, 7, 25 * y}; },
       [](int x, int y) { return Rgba{Byte(x), Byte(y), 7, Byte(25 * y)}; }},
  };
  for (const Kind& kind : kinds) {
    const TexturePtr picture = DecodePng("Kind", Encode(kind));
    // Stops the test on a null picture, because the checks that follow read through the pointer.
    ASSERT_TRUE(picture) << kind.name;
    ASSERT_EQ(picture->Width(), Side);
    ASSERT_EQ(picture->Height(), Side);
    ASSERT_EQ(picture->Format(), PixelFormat::Rgba);
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) {
        // The formulas count y from the top and the texture stores its bottom row first. With a
        // side of 9, y = 0 is found in row 8, from pixel 72 on.
        const auto pixel = picture->Pixels().subspan(RgbaBytes * ((Side - 1 - y) * Side + x), RgbaBytes);
        ASSERT_EQ(Rgba({pixel[0], pixel[1], pixel[2], pixel[3]}), kind.expected(x, y))
            << kind.name << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Png, EncodesWhatItDecodesAndRefusesWhatIsNoPicture) {
  std::vector<std::uint8_t> pixels;
  for (int index = 0; index < 5 * 3; ++index) {
    // Each channel follows its own formula and stays within a byte for all 15 pixels, so swapped
    // channels, rows or columns would show in the comparison.
    pixels.insert(pixels.end(), {Byte(index), Byte(17 * index), Byte(255 - index), Byte(index * 9)});
  }
  const Texture picture("Picture", 5, 3, PixelFormat::Rgba, pixels);
  const std::string file = EncodePng(picture);
  const TexturePtr decoded = DecodePng("Again", file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 5);
  EXPECT_EQ(decoded->Height(), 3);
  EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), pixels));

  // The cuts fall at different depths. The signature and header chunk take 33 bytes, so 40 ends
  // just inside the next chunk; dropping the last 20 bytes removes the closing chunk of 12 and
  // damages what stands before it.
  for (const std::string& broken :
       {std::string(), std::string("not a picture"), file.substr(0, 40), file.substr(0, file.size() - 20)}) {
    EXPECT_EQ(DecodePng("Broken", broken), nullptr) << broken.size() << " bytes";
  }
  // A texture that is not RGBA is refused with an exception, whereas bad input to DecodePng gives
  // a null pointer.
  EXPECT_THROW(EncodePng(Texture("Glyphs", 2, 1, PixelFormat::Coverage, {0, 255})), std::runtime_error);
}

}  // namespace
}  // namespace Vusk::Testing
