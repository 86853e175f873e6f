// The graphics card's copies of textures, with premultiplied alpha so that they scale without dark fringes.
#pragma once

#include <map>
#include <memory>

#include "platform/desktop/graphics/gl.hpp"
#include "platform/scene/texture.hpp"

namespace Vusk {

class TextureCache {
 public:
  /// Uploads the texture first when it is new or has changed.
  void Bind(const TexturePtr& texture);
  /// Frees the copies of textures that no longer exist.
  void Prune();

 private:
  struct Copy {
    GlTexture texture;
    std::uint64_t version = 0;
  };

  std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace Vusk
