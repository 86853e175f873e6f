/*
 * Turns resource names into text, textures, sounds and fonts by adding a file ending and reading
 * below one folder. All but text go through a cache that also remembers failures; text is read
 * anew at each call. Opening a font loads its fallback through the same cache, down to the
 * built-in font.
 */
#include "platform/desktop/system/folder_resources.hpp"

#include <fmt/format.h>

#include "base/files.hpp"
#include "base/text.hpp"
#include "platform/desktop/audio/wav.hpp"
#include "platform/desktop/graphics/png.hpp"
#include "platform/text/font.hpp"

namespace Vusk {

namespace {

constexpr const char* FallbackFontName = "Fonts/NotoSans-Regular";
constexpr const char* BuiltInFontName = "Fonts/DejaVuSans";

}  // namespace

template <class Pointer, class Load>
Pointer FolderResources::Cached(std::map<std::string, Pointer>& cache, const std::string& name, Load load) {
  // A null result is stored too, so a missing file is tried once. For fonts, `load` adds other
  // entries to this same map before its own, which a std::map allows.
  if (!cache.contains(name) && !cache.emplace(name, load()).first->second) {
    ReportMissing(name);
  }
  return cache.at(name);
}

std::optional<std::string> FolderResources::LoadText(const std::string& name) {
  std::optional<std::string> text = Read(name + ".json");
  if (!text) {
    ReportMissing(name);
  }
  return text;
}

TexturePtr FolderResources::LoadTexture(const std::string& name) {
  return Cached(textures, name, [&] { return DecodePng(name, Read(name + ".png").value_or("")); });
}

Sound FolderResources::LoadSound(const std::string& name) {
  return Cached(sounds, name, [&] { return DecodeWav(name, Read(name + ".wav").value_or("")); });
}

std::shared_ptr<Font> FolderResources::LoadFont(const std::string& name) {
  return Cached(fonts, name, [&] { return OpenFont(name); });
}

std::shared_ptr<Font> FolderResources::BuiltInFont() {
  std::shared_ptr<Font> font = LoadFont(BuiltInFontName);
  // Other fonts fall back on this one, so its absence is an error instead of a null result.
  if (!font) {
    throw std::runtime_error(fmt::format("the resource {} is missing from {}", BuiltInFontName, folder.string()));
  }
  return font;
}

std::optional<std::string> FolderResources::Read(const std::string& file) const {
  try {
    return DiskFiles().Read(folder / file);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::shared_ptr<Font> FolderResources::OpenFont(const std::string& name) {
  std::shared_ptr<Font> font = Font::FromFile(folder / (name + ".ttf"));
  if (!font) {
    return nullptr;
  }
  // "Fonts/NotoSans-Regular" looks for "Fonts/NotoSans-Bold.ttf", and "Fonts/DejaVuSans" for
  // "Fonts/DejaVuSans-Bold.ttf".
  font->SetBold(Font::FromFile(folder / (ReplaceAll(name, "-Regular", "") + "-Bold.ttf")));
  // This ends the recursion: another font loads the fallback font, which loads the built-in one,
  // which loads none. The built-in font would otherwise ask for itself before it is cached,
  // without end.
  if (name != BuiltInFontName) {
    // Each font brings its own fallbacks, so the nearest one that exists is enough.
    const std::shared_ptr<Font> nearest = name == FallbackFontName ? nullptr : LoadFont(FallbackFontName);
    font->AddFallback(nearest ? nearest : BuiltInFont());
  }
  return font;
}

void FolderResources::ReportMissing(const std::string& name) {
  // The name carries no file ending, so a text and a texture of the same name share one warning.
  if (reported.insert(name).second) {
    log.Warning(fmt::format("VUSK resource is missing or damaged: {}", name));
  }
}

}  // namespace Vusk
