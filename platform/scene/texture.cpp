/*
 * Checks the pixels against the size at construction, and moves the version on each time they are
 * handed out for writing.
 */
#include "platform/scene/texture.hpp"

#include <stdexcept>
#include <utility>

namespace Vusk {

Texture::Texture(std::string name, int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels)
    : name(std::move(name)), width(width), height(height), format(format), pixels(std::move(pixels)) {
  const std::size_t pixelBytes = format == PixelFormat::Rgba ? 4 : 1;
  // The parameter has been moved from, so the member is measured: 2 by 3 in Rgba needs 4 * 2 * 3 =
  // 24 bytes.
  if (width <= 0 || height <= 0 || this->pixels.size() != pixelBytes * width * height) {
    throw std::invalid_argument("The pixels of texture " + this->name + " do not match its size.");
  }
}

std::span<std::uint8_t> Texture::Edit() {
  ++version;
  return pixels;
}

}  // namespace Vusk
