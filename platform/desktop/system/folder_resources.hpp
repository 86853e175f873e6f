// Packaged resources as files in a folder.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "base/log.hpp"
#include "base/resource_folder.hpp"
#include "platform/services/resources.hpp"

namespace Vusk {

class FolderResources final : public Resources {
 public:
  explicit FolderResources(const Log& warnings, std::filesystem::path root = ResourceFolder())
      : log(warnings), folder(std::move(root)) {}

  std::optional<std::string> LoadText(const std::string& name) override;
  std::shared_ptr<const Texture> LoadTexture(const std::string& name) override;
  Sound LoadSound(const std::string& name) override;
  std::shared_ptr<Font> LoadFont(const std::string& name) override;
  std::shared_ptr<Font> BuiltInFont() override;

 private:
  // Defined in the .cpp file, which is enough while only that file uses it.
  template <class Pointer, class Load>
  Pointer Cached(std::map<std::string, Pointer>& cache, const std::string& name, Load load);

  [[nodiscard]] std::optional<std::string> Read(const std::string& file) const;
  // Meant to be called through `Cached`, since it neither stores the font nor reports a missing
  // one.
  std::shared_ptr<Font> OpenFont(const std::string& name);
  void ReportMissing(const std::string& name);

  // Held by reference, so the log must outlive this object.
  const Log& log;
  std::filesystem::path folder;
  // In the three caches a null entry marks a load that failed. Entries are never dropped, so a
  // file that appears later goes unnoticed.
  std::map<std::string, std::shared_ptr<const Texture>> textures;
  std::map<std::string, Sound> sounds;
  std::map<std::string, std::shared_ptr<Font>> fonts;
  std::set<std::string> reported;
};

}  // namespace Vusk
