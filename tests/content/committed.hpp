// The content as it is committed.
#pragma once

#include <string>
#include <vector>

#include "base/files.hpp"
#include "core/content/content_catalog.hpp"

namespace Vusk::Testing {

inline std::string SourcePath(const std::string& path) {
  return JoinPath(VUSK_SOURCE_FOLDER, path);
}

inline Core::ContentCatalog CommittedCatalog() {
  return Core::ContentCatalog::FromJson(DiskFiles().Read(SourcePath("resources/vusk-content.json")));
}

/// The campaign, the expeditions and the daily templates.
inline std::vector<Core::Level> EveryLevel(const Core::ContentCatalog& catalog) {
  std::vector<Core::Level> levels = catalog.AllLevels();
  levels.insert(levels.end(), catalog.DailyTemplates().begin(), catalog.DailyTemplates().end());
  return levels;
}

}  // namespace Vusk::Testing
