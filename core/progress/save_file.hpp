// The file behind a progress store. It never overwrites a save that it could not read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/progress/save_data.hpp"

namespace Vusk {
class Files;
class Log;
}  // namespace Vusk

namespace Vusk::Core {

class SaveFile {
 public:
  /// The guest's save in the data folder; in development builds the last "--vusk-save=" argument replaces it.
  [[nodiscard]] static std::string DefaultPath(std::string_view dataFolder, const std::vector<std::string>& arguments);

  /// No file at all: reads as a new save and is never written.
  SaveFile() = default;
  /// The files and the log must outlive it. An empty path is no file at all.
  SaveFile(Files& fileSystem, const Log& gameLog, std::string filePath);

  [[nodiscard]] const std::string& Path() const { return path; }

  /// Never throws: a damaged file is reported and set aside, and whatever could not be read starts from its default.
  [[nodiscard]] SaveData Read();
  /// Never throws: a failure is logged, leaves the previous file whole and gives false.
  bool Write(const SaveData& data);

 private:
  SaveData Parse(std::string_view text);
  /// Whether the file is there and holds exactly these bytes.
  [[nodiscard]] bool HoldsAlready(std::string_view bytes) const;
  void SetAside(std::string_view reason);

  Files* files = nullptr;
  const Log* log = nullptr;
  std::string path;
  /// A damaged file is still at the path, because it could not be moved.
  bool damagedInPlace = false;
};

}  // namespace Vusk::Core
