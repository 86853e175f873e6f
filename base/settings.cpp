/*
 * Keeps settings in a map that is loaded once, on construction, and written back whole by `Save`.
 * Changes stay in memory until then, and `changed` spares a write when nothing differs. A file
 * that does not exist yet gives an empty map and no warning.
 */
#include "base/settings.hpp"

#include "base/record.hpp"

namespace Vusk {
namespace {

struct StoredSetting {
  std::string key;
  std::string value;
  VUSK_FIELDS(key, value)
};

struct SettingsFile {
  std::vector<StoredSetting> settings;
  VUSK_FIELDS(settings)
};

std::optional<SettingsFile> ReadSettingsFile(const Files& files, const std::string& path) {
  try {
    return FromJson<SettingsFile>(files.Read(path));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

Settings::Settings(Files& fileSystem, const Log& warnings, std::string filePath)
    : files(fileSystem), log(warnings), path(std::move(filePath)) {
  if (files.Exists(path)) {
    Load();
  }
}

std::string Settings::Get(const std::string& key) const {
  return Has(key) ? values.at(key) : "";
}

void Settings::Set(const std::string& key, std::string value) {
  // Compared before the assignment below moves the value away.
  changed = changed || !Has(key) || values.at(key) != value;
  values[key] = std::move(value);
}

void Settings::Delete(const std::string& key) {
  // The erase stands first, or an earlier change would short-circuit it.
  changed = values.erase(key) > 0 || changed;
}

bool Settings::Save() {
  if (!changed) {
    return true;
  }
  SettingsFile file;
  for (const auto& [key, value] : values) {
    file.settings.push_back({key, value});
  }
  try {
    WriteDurably(files, path, ToJson(file, JsonStyle::Indented));
    // Skipped when the write throws, so the next `Save` tries again.
    changed = false;
  } catch (const FileError&) {
    log.Warning("VUSK stored settings could not be saved.");
  }
  return !changed;
}

void Settings::Load() {
  auto file = ReadSettingsFile(files, path);
  if (!file) {
    log.Warning("VUSK stored settings could not be read.");
    MoveAside(files, path);
    return;
  }
  for (StoredSetting& setting : file->settings) {
    // Bypasses `Set`, so loading does not count as a change. The last of duplicate keys wins.
    values[setting.key] = std::move(setting.value);
  }
}

}  // namespace Vusk
