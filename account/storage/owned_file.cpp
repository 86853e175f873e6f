/*
 * Reads, writes and removes one kind of file per account, turning a FileError from these steps
 * into a warning and an empty or false result. A read goes through Candidates and ReadText and
 * records in unreadable what it could not use; the next write moves those files aside before
 * replacing anything. Kinds that keep a copy are sealed on writing and checked on reading.
 */
#include "account/storage/owned_file.hpp"

#include "account/storage/account_file.hpp"
#include "base/digest.hpp"
#include "base/lists.hpp"
#include "platform/host/host.hpp"

namespace Vusk::Networking {
namespace {

constexpr std::string_view SealStart = R"({"checksum":")";
constexpr std::size_t SealDigits = 64;

}  // namespace

std::string SealedText(std::string_view json) {
  // The text must start with its opening brace, which is dropped here and supplied by SealStart.
  // {"a":1} gains a comma after the checksum, while {} gets none, since that would not be valid
  // JSON.
  const std::string_view fields = json.substr(1);
  return std::string(SealStart) + Sha256Hex(json) + '"' + (fields.starts_with('}') ? "" : ",") + std::string(fields);
}

std::optional<std::string> UnsealedText(std::string_view stored) {
  // The start has 13 characters, so end is 77, the index of the closing quote. Index 78 holds a
  // comma or a brace, hence the minimum size of 79.
  const std::size_t end = SealStart.size() + SealDigits;
  // Damage to the seal itself that leaves it unrecognised also leaves the text unreadable, or else whole.
  if (!stored.starts_with(SealStart) || stored.size() < end + 2 || stored[end] != '"' ||
      (stored[end + 1] != ',' && stored[end + 1] != '}')) {
    return std::string(stored);
  }
  // Restores the exact text that was hashed: a comma is skipped by resuming at 79, but a closing
  // brace at 78 is kept.
  std::string json = "{" + std::string(stored.substr(stored[end + 1] == ',' ? end + 2 : end + 1));
  if (Sha256Hex(json) != stored.substr(SealStart.size(), SealDigits)) {
    return std::nullopt;
  }
  return json;
}

bool OwnedFile::Remove(const std::string& owner) {
  const std::string path = AccountFile(host, owner, kind.extension);
  return Attempt([&] {
    // The copy goes first: left alone, it would bring the record back.
    if (kind.backup == Backup::KeepCopy) {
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
  if (kind.backup == Backup::KeepCopy) {
    paths.push_back(paths.front() + BackupSuffix);
  }
  // A missing file is no damage, so it must not reach ReadText and be noted as unreadable.
  std::erase_if(paths, [this](const std::string& path) { return !host.files.Exists(path); });
  return paths;
}

std::optional<std::string> OwnedFile::ReadText(const std::string& path) {
  try {
    // A file over the limit is not read and logs nothing, but still ends up in unreadable below.
    if (host.files.Length(path) <= kind.maxBytes) {
      std::optional<std::string> text = host.files.Read(path);
      if (kind.backup == Backup::KeepCopy) {
        text = UnsealedText(*text);
      }
      if (!text) {
        // This notes the path itself, so the return must skip the push at the end.
        NoteUnparsable(path);
      }
      return text;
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
    // Drops the entries that are gone or were moved aside; the rest stay for the next attempt.
    std::erase_if(unreadable, [this](const std::string& damaged) {
      return !host.files.Exists(damaged) || MoveAside(host.files, damaged);
    });
    // Throwing makes Attempt warn and return false, so the damaged file is not overwritten. A
    // leftover of another owner does not block this write.
    if (Contains(unreadable, path) || Contains(unreadable, path + BackupSuffix)) {
      throw FileError("An unreadable file could not be moved aside");
    }
    WriteDurably(host.files, path, kind.backup == Backup::KeepCopy ? SealedText(text) : text, kind.backup);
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
