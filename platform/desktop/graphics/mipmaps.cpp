/*
 * Builds the chain of ever smaller copies of a picture, from full size down to a single pixel,
 * each averaged from the one before. Colours are multiplied by alpha first, so that the averages
 * weigh each pixel by its opacity and the colour of transparent ones does not bleed into edges.
 */
#include "platform/desktop/graphics/mipmaps.hpp"

#include <algorithm>
#include <array>

#include "platform/desktop/graphics/png.hpp"

namespace Vusk {

namespace {

constexpr std::size_t Alpha = 3;

Mipmap Premultiplied(const Texture& picture) {
  Mipmap full{picture.Width(), picture.Height(), {picture.Pixels().begin(), picture.Pixels().end()}};
  for (std::size_t at = 0; at < full.pixels.size(); at += RgbaBytes) {
    std::uint8_t* pixel = &full.pixels[at];
    for (std::size_t channel = 0; channel < Alpha; ++channel) {
      // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255 = 51, where 12900 /
      // 255 would give 50.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[Alpha] + 127) / 255);
    }
  }
  return full;
}

/// Where each of `count` equal parts of `length` begins, and where the last one ends.
std::vector<int> Bounds(int length, int count) {
  std::vector<int> bounds(count + 1);
  for (int part = 0; part <= count; ++part) {
    // Multiplying first spreads the remainder: a length of 5 in 2 parts gives 0, 2, 5.
    bounds[part] = part * length / count;
  }
  return bounds;
}

/// Each pixel is the rounded mean of the source's pixels that it covers: two or three along each side.
Mipmap Halved(const Mipmap& source) {
  // A side already at 1 stays there and covers one source pixel.
  Mipmap half{std::max(1, source.width / 2), std::max(1, source.height / 2)};
  half.pixels.resize(RgbaBytes * half.width * half.height);
  const std::vector<int> columns = Bounds(source.width, half.width);
  const std::vector<int> rows = Bounds(source.height, half.height);
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::array<int, RgbaBytes> sums{};
      for (int row = rows[y]; row < rows[y + 1]; ++row) {
        const std::uint8_t* pixel = &source.pixels[RgbaBytes * (row * source.width + columns[x])];
        for (int column = columns[x]; column < columns[x + 1]; ++column, pixel += RgbaBytes) {
          for (std::size_t channel = 0; channel < RgbaBytes; ++channel) {
            sums[channel] += pixel[channel];
          }
        }
      }
      // Two to nine pixels, as odd sides make some parts wider.
      const int count = (columns[x + 1] - columns[x]) * (rows[y + 1] - rows[y]);
      for (const int sum : sums) {
        *out++ = static_cast<std::uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return half;
}

}  // namespace

std::vector<Mipmap> BuildMipmaps(const Texture& picture) {
  std::vector<Mipmap> mipmaps;
  mipmaps.push_back(Premultiplied(picture));
  // A 5 by 3 picture is followed by 2 by 1, then 1 by 1.
  while (mipmaps.back().width > 1 || mipmaps.back().height > 1) {
    mipmaps.push_back(Halved(mipmaps.back()));
  }
  return mipmaps;
}

}  // namespace Vusk
