/*
 * Loads the catalog and the medal policy from one resource folder, each from the JSON file named
 * after its own ResourceName.
 */
#include "server/content.hpp"

#include "base/files.hpp"

namespace Vusk::Server {

Content Content::Load(const std::string& resourceFolder) {
  const auto read = [&](const std::string& name) { return DiskFiles().Read(JoinPath(resourceFolder, name + ".json")); };
  return {.catalog = Core::ContentCatalog::Load(read(Core::ContentCatalog::ResourceName)),
          .medals = Core::MedalPolicy::Load(read(Core::MedalPolicy::ResourceName))};
}

}  // namespace Vusk::Server
