/*
 * Keeps an OpenGL copy of each texture that is bound, keyed by ownership, and refills it when the
 * source's version has moved on. The copy is bound before anything is uploaded, because the upload
 * calls act on whatever GL_TEXTURE_2D holds. Entries stay until a prune finds their source gone.
 */
#include "platform/desktop/graphics/texture_cache.hpp"

#include <array>
#include <utility>

#include "platform/desktop/graphics/mipmaps.hpp"

namespace Vusk {

namespace {

/// Blending two mipmap levels blurs a little; leaning towards the larger one keeps small pictures crisp.
constexpr float MipmapBias = -0.5F;

void UploadPicture(const Texture& texture) {
  GLint level = 0;
  for (const Mipmap& mipmap : BuildMipmaps(texture)) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, mipmap.width, mipmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 mipmap.pixels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
}

void UploadCoverage(const Texture& texture) {
  // Every channel reads the red one, so a coverage of 128 samples as about 0.5 in all four: white
  // at half strength, already premultiplied.
  constexpr std::array<GLint, 4> AsPremultipliedWhite{GL_RED, GL_RED, GL_RED, GL_RED};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, AsPremultipliedWhite.data());
  // There is one level alone, and OpenGL's default filter expects mipmaps, without which the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Upload(const Texture& texture) {
  // Rows are packed tightly: under the default alignment of 4, a coverage 5 pixels wide would be
  // read as 8 bytes a row.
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
