#include "platform/desktop/graphics/png.hpp"

#include <cstring>

#include <SDL_image.h>

#include "platform/desktop/owned.hpp"
#include "platform/desktop/sdl.hpp"

namespace Vusk {

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

/// A file has its top row first, a texture its bottom row.
void CopyFlipped(const void* from, void* to, std::size_t rowBytes, std::size_t rows) {
  for (std::size_t row = 0; row < rows; ++row) {
    std::memcpy(static_cast<char*>(to) + row * rowBytes, static_cast<const char*>(from) + (rows - 1 - row) * rowBytes,
                rowBytes);
  }
}

}  // namespace

TexturePtr DecodePng(std::string name, std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  const Surface loaded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) {
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(RgbaBytes * rgba->w * rgba->h);
  CopyFlipped(rgba->pixels, pixels.data(), RgbaBytes * rgba->w, rgba->h);
  return std::make_shared<Texture>(std::move(name), rgba->w, rgba->h, PixelFormat::Rgba, std::move(pixels));
}

std::string EncodePng(const Texture& picture) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 0, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    throw SdlError("The picture could not be encoded");
  }
  CopyFlipped(picture.Pixels().data(), surface->pixels, RgbaBytes * picture.Width(), picture.Height());

  // More than the file can need even when nothing compresses.
  constexpr std::size_t HeaderRoom = 4096;
  std::string bytes(2 * picture.Pixels().size() + HeaderRoom, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw SdlError("The picture could not be encoded");
  }
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

}  // namespace Vusk
