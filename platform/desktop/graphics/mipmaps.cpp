#include "platform/desktop/graphics/mipmaps.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/desktop/graphics/png.hpp"

namespace Vusk {

namespace {

constexpr std::size_t Alpha = 3;

Mipmap Premultiplied(const Texture& picture) {
  Mipmap full{picture.Width(), picture.Height(), {picture.Pixels().begin(), picture.Pixels().end()}};
  for (std::size_t at = 0; at < full.pixels.size(); at += RgbaBytes) {
    std::uint8_t* pixel = &full.pixels[at];
    for (std::size_t channel = 0; channel < Alpha; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[Alpha] + 127) / 255);
    }
  }
  return full;
}

/// Appends the mean of the source's pixels from (left, bottom) up to, but not including, (right, top).
void AppendMean(const Mipmap& source, int left, int bottom, int right, int top, std::vector<std::uint8_t>& pixels) {
  std::array<int, RgbaBytes> sums{};
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint8_t* pixel = &source.pixels[RgbaBytes * (y * source.width + x)];
      std::transform(sums.begin(), sums.end(), pixel, sums.begin(), std::plus());
    }
  }
  const int count = (right - left) * (top - bottom);
  for (const int sum : sums) {
    pixels.push_back(static_cast<std::uint8_t>((sum + count / 2) / count));
  }
}

Mipmap Halved(const Mipmap& source) {
  Mipmap half{std::max(1, source.width / 2), std::max(1, source.height / 2)};
  half.pixels.reserve(RgbaBytes * half.width * half.height);
  const auto column = [&](int x) { return x * source.width / half.width; };
  const auto row = [&](int y) { return y * source.height / half.height; };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      AppendMean(source, column(x), row(y), column(x + 1), row(y + 1), half.pixels);
    }
  }
  return half;
}

}  // namespace

std::vector<Mipmap> BuildMipmaps(const Texture& picture) {
  std::vector<Mipmap> mipmaps;
  mipmaps.push_back(Premultiplied(picture));
  while (mipmaps.back().width > 1 || mipmaps.back().height > 1) {
    mipmaps.push_back(Halved(mipmaps.back()));
  }
  return mipmaps;
}

}  // namespace Vusk
