// A picture at every halved size. A software driver takes longer to compile its own way of making them than the game
// takes to start.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/texture.hpp"

namespace Vusk {

struct Mipmap {
  int width = 0;
  int height = 0;
  /// RGBA with premultiplied alpha.
  std::vector<std::uint8_t> pixels;
};

/// From the full size down to one pixel. The picture must be RGBA.
std::vector<Mipmap> BuildMipmaps(const Texture& picture);

}  // namespace Vusk
