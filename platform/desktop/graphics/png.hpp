// PNG files, to and from pixels in main memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/texture.hpp"

namespace Vusk {

inline constexpr std::size_t RgbaBytes = 4;

/// Null when the bytes are no picture.
TexturePtr DecodePng(std::string name, std::string_view bytes);
/// The picture must be RGBA. Throws std::runtime_error.
std::string EncodePng(const Texture& picture);

}  // namespace Vusk
