#include "platform/desktop/graphics/texture_cache.hpp"

#include <array>

#include "platform/desktop/graphics/png.hpp"

namespace Vusk {

namespace {

/// Blending two mipmap levels blurs a little; leaning towards the larger one keeps small pictures crisp.
constexpr float MipmapBias = -0.5F;

void UploadPicture(const Texture& texture) {
  std::vector<std::uint8_t> pixels(texture.Pixels().begin(), texture.Pixels().end());
  for (std::size_t at = 0; at < pixels.size(); at += RgbaBytes) {
    std::uint8_t* pixel = &pixels[at];
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
}

void UploadCoverage(const Texture& texture) {
  constexpr std::array<GLint, 4> AsPremultipliedWhite{GL_RED, GL_RED, GL_RED, GL_RED};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, AsPremultipliedWhite.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Upload(const Texture& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (texture.Format() == PixelFormat::Rgba) {
    UploadPicture(texture);
  } else {
    UploadCoverage(texture);
  }
}

}  // namespace

void TextureCache::Bind(const TexturePtr& texture) {
  Copy& copy = copies[texture];
  glBindTexture(GL_TEXTURE_2D, copy.texture.Id());
  if (std::exchange(copy.version, texture->Version()) != texture->Version()) {
    Upload(*texture);
  }
}

void TextureCache::Prune() {
  std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace Vusk
