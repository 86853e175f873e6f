#include "platform/desktop/graphics/png.hpp"

#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include <png.h>

namespace Vusk {

namespace {

/// No side of a picture may be longer; no texture is.
constexpr png_uint_32 MaxSide = 16384;

// libpng reports an error by a long jump back to the function that set it up. Each function below that calls into it
// holds only locals without destructors, so that the jump skips no clean-up.

void Quiet(png_structp /*png*/, png_const_charp /*message*/) {}

[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

struct Source {
  const char* bytes;
  std::size_t left;
};

void ReadFromSource(png_structp png, png_bytep to, std::size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->left) {
    png_error(png, "The picture ends early");
  }
  std::memcpy(to, source->bytes, count);
  source->bytes += count;
  source->left -= count;
}

/// Reads up to the pixels, and asks for them as 8-bit RGBA. False for a file that is no picture.
bool ReadHeader(png_structp png, png_infop info, Source& source, png_uint_32& width, png_uint_32& height) {
  if (setjmp(png_jmpbuf(png)) != 0) {
    return false;
  }
  png_set_user_limits(png, MaxSide, MaxSide);
  png_set_read_fn(png, &source, ReadFromSource);
  png_read_info(png, info);
  png_set_expand(png);  // Palettes and grey of fewer than 8 bits to 8-bit channels, a transparent colour to alpha.
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  return png_get_rowbytes(png, info) == RgbaBytes * width;
}

bool ReadPixels(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) {
    return false;
  }
  png_read_image(png, rows);
  png_read_end(png, info);
  return true;
}

struct Reader {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;

  Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct Sink {
  std::string* bytes;
};

void WriteToSink(png_structp png, png_bytep from, std::size_t count) {
  bool grown = true;
  try {
    static_cast<Sink*>(png_get_io_ptr(png))->bytes->append(reinterpret_cast<const char*>(from), count);
  } catch (const std::bad_alloc&) {
    grown = false;  // No exception may cross libpng's frames.
  }
  if (!grown) {
    png_error(png, "Out of memory");
  }
}

void Flush(png_structp /*png*/) {}

bool WriteRgba(png_structp png, png_infop info, Sink& sink, int width, int height, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) {
    return false;
  }
  png_set_write_fn(png, &sink, WriteToSink, Flush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

struct Writer {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;

  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

TexturePtr DecodePng(std::string name, std::string_view bytes) {
  const Reader reader;
  if (reader.info == nullptr) {
    return nullptr;
  }
  Source source{bytes.data(), bytes.size()};
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  if (!ReadHeader(reader.png, reader.info, source, width, height)) {
    return nullptr;
  }
  // A file has its top row first, a texture its bottom row.
  const std::size_t rowBytes = RgbaBytes * width;
  std::vector<std::uint8_t> pixels(rowBytes * height);
  std::vector<png_bytep> rows(height);
  for (std::size_t row = 0; row < height; ++row) {
    rows[row] = pixels.data() + (height - 1 - row) * rowBytes;
  }
  if (!ReadPixels(reader.png, reader.info, rows.data())) {
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(name), static_cast<int>(width), static_cast<int>(height),
                                   PixelFormat::Rgba, std::move(pixels));
}

std::string EncodePng(const Texture& picture) {
  const Writer writer;
  if (writer.info == nullptr || picture.Format() != PixelFormat::Rgba) {
    throw std::runtime_error("The picture could not be encoded");
  }
  const int width = picture.Width();
  const int height = picture.Height();
  const std::size_t rowBytes = RgbaBytes * width;
  // libpng only reads the rows that it is given to write.
  auto* pixels = const_cast<std::uint8_t*>(picture.Pixels().data());
  std::vector<png_bytep> rows(height);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    rows[row] = pixels + (rows.size() - 1 - row) * rowBytes;
  }
  std::string bytes;
  Sink sink{&bytes};
  if (!WriteRgba(writer.png, writer.info, sink, width, height, rows.data())) {
    throw std::runtime_error("The picture could not be encoded");
  }
  return bytes;
}

}  // namespace Vusk
