// The file behind a progress store. It never overwrites a save that it could not read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/progress/save_data.hpp"

namespace Vusk {
class Files;
class Log;
}  // namespace Vusk

namespace Vusk::Core {

/// A save that could not be read when it was opened.
struct SaveDamage {
  /// Where the damaged file was kept; empty when it could not be moved and is still at the save's path.
  std::string movedTo;
  /// Only some fields were lost: the rest of the save was read.
  bool salvaged = false;
};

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

  /// Whether the last write failed, so that the file holds less than the game has shown since.
  [[nodiscard]] bool Failing() const { return failing; }
  /// Whether any write was tried since the file was opened.
  [[nodiscard]] bool Tried() const { return tried; }
  /// The system's reason for the last failed write; empty when it gave none.
  [[nodiscard]] std::error_code FailureReason() const { return failureReason; }
  /// What the last read found damaged, once: the next call gives nothing.
  [[nodiscard]] std::optional<SaveDamage> TakeDamage() { return std::exchange(damage, std::nullopt); }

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
  bool tried = false;
  bool failing = false;
  std::error_code failureReason;
  std::optional<SaveDamage> damage;
};

}  // namespace Vusk::Core
