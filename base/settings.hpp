// Small named strings that survive a restart, kept together in one file.
#pragma once

#include <map>
#include <string>

#include "base/files.hpp"
#include "base/log.hpp"

namespace Vusk {

class Settings {
 public:
  /// Reads the file. One that cannot be read is moved aside, with a warning.
  Settings(Files& fileSystem, const Log& warnings, std::string filePath);

  [[nodiscard]] bool Has(const std::string& key) const { return values.contains(key); }
  /// "" when the key is not set.
  [[nodiscard]] std::string Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);
  void Delete(const std::string& key);

  /// Writes the changes made since the last successful save. False, with a warning, when the write failed.
  bool Save();

 private:
  void Load();

  Files& files;
  const Log& log;
  std::string path;
  std::map<std::string, std::string> values;
  bool changed = false;
};

}  // namespace Vusk
