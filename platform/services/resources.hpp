// The packaged resources, by name and without an extension: "vusk-content", "Art/Logo-v1", "Fonts/NunitoSans-Bold".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/audio.hpp"

namespace Vusk {

class Font;
class Texture;

/// Each is loaded on first use and then shared. One that is missing or damaged gives nothing or null, and one warning
/// that names it.
class Resources {
 public:
  virtual ~Resources() = default;

  virtual std::optional<std::string> LoadText(const std::string& name) = 0;
  virtual std::shared_ptr<const Texture> LoadTexture(const std::string& name) = 0;
  virtual Sound LoadSound(const std::string& name) = 0;
  /// A "-Regular" font comes with its "-Bold" face, and falls back to Noto Sans and then the built-in font.
  virtual std::shared_ptr<Font> LoadFont(const std::string& name) = 0;
  /// Throws std::runtime_error, naming it, when even this font is missing.
  virtual std::shared_ptr<Font> BuiltInFont() = 0;
};

}  // namespace Vusk
