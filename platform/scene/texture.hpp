// Pixels in main memory. A renderer keeps its own copy, keyed by the object, and uploads again when the version moves.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vusk {

enum class PixelFormat {
  Rgba,      ///< A picture: four bytes a pixel, not premultiplied. Wants mipmaps.
  Coverage,  ///< Glyphs: one byte a pixel, the alpha of white. Wants plain bilinear filtering.
};

class Texture {
 public:
  /// Rows are tightly packed, the bottom one (v = 0) first. Throws std::invalid_argument when the sizes disagree.
  Texture(std::string name, int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels);

  const std::string& Name() const { return name; }
  int Width() const { return width; }
  int Height() const { return height; }
  /// Width over height.
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  PixelFormat Format() const { return format; }
  std::span<const std::uint8_t> Pixels() const { return pixels; }
  std::uint64_t Version() const { return version; }

  /// The pixels for writing; moves the version on.
  std::span<std::uint8_t> Edit();

 private:
  std::string name;
  int width;
  int height;
  PixelFormat format;
  std::vector<std::uint8_t> pixels;
  std::uint64_t version = 1;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace Vusk
