#include "account/storage/owned_file.hpp"

#include "account/storage/account_file.hpp"
#include "base/lists.hpp"
#include "platform/host/host.hpp"

namespace Vusk::Networking {

bool OwnedFile::Remove(const std::string& owner) {
  const std::string path = AccountFile(host, owner, kind.extension);
  return Attempt([&] {
    // The backup goes first: left alone, it would bring the record back.
    if (kind.backup == Backup::KeepPrevious) {
      host.files.Remove(path + BackupSuffix);
      host.files.Remove(path + TemporarySuffix);
    }
    host.files.Remove(path);
  });
}

bool OwnedFile::Skipped() const {
  return !kind.usedInIsolation && IsIsolated(host);
}

std::vector<std::string> OwnedFile::Candidates(const std::string& owner) {
  unreadable.clear();
  if (Skipped()) {
    return {};
  }
  std::vector<std::string> paths = {AccountFile(host, owner, kind.extension)};
  if (kind.backup == Backup::KeepPrevious) {
    paths.push_back(paths.front() + BackupSuffix);
  }
  std::erase_if(paths, [this](const std::string& path) { return !host.files.Exists(path); });
  return paths;
}

std::optional<std::string> OwnedFile::ReadText(const std::string& path) {
  try {
    if (host.files.Length(path) <= kind.maxBytes) {
      return host.files.Read(path);
    }
  } catch (const FileError&) {
    Warn(kind.readWarning);
  }
  unreadable.push_back(path);
  return std::nullopt;
}

void OwnedFile::NoteUnparsable(const std::string& path) {
  unreadable.push_back(path);
  // A backup exists to make up for this quietly.
  if (kind.backup == Backup::None) {
    Warn(kind.readWarning);
  }
}

bool OwnedFile::WriteText(const std::string& owner, const std::string& text) {
  const std::string path = AccountFile(host, owner, kind.extension);
  return Attempt([&] {
    std::erase_if(unreadable, [this](const std::string& damaged) {
      return !host.files.Exists(damaged) || MoveAside(host.files, damaged);
    });
    if (Contains(unreadable, path) || Contains(unreadable, path + BackupSuffix)) {
      throw FileError("An unreadable file could not be moved aside");
    }
    WriteDurably(host.files, path, text, kind.backup);
  });
}

bool OwnedFile::Attempt(const std::function<void()>& change) const {
  if (Skipped()) {
    return true;
  }
  try {
    change();
    return true;
  } catch (const FileError&) {
    Warn(kind.saveWarning);
    return false;
  }
}

void OwnedFile::Warn(const char* warning) const {
  if (warning != nullptr) {
    host.log.Warning(warning);
  }
}

}  // namespace Vusk::Networking
