// One kind of per-account file: read with its backup to fall back on, and written durably.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.hpp"
#include "base/record.hpp"

namespace Vusk {
class Host;
}

namespace Vusk::Networking {

/// The JSON text of a record with the checksum of that text put first, so that damage that still reads as JSON shows.
std::string SealedText(std::string_view json);
/// The text that SealedText sealed, or nothing when its checksum does not match. Text without a checksum, as files
/// were written before, comes back as it is.
std::optional<std::string> UnsealedText(std::string_view stored);

struct OwnedFileKind {
  const char* extension = "";
  /// Logged on a failure; none when null.
  const char* readWarning = nullptr;
  const char* saveWarning = nullptr;
  /// A kind that keeps a copy is also sealed with a checksum: either copy that fails it is set aside for the other.
  Backup backup = Backup::None;
  /// Other kinds are neither read nor written in an isolated self-check, where their writes count as done.
  bool usedInIsolation = false;
  std::int64_t maxBytes = std::numeric_limits<std::int64_t>::max();
};

/// A file that could not be read is moved aside before a write replaces it. No operation throws.
class OwnedFile {
 public:
  OwnedFile(const Host& home, OwnedFileKind fileKind) : host(home), kind(fileKind) {}

  /// The record of the file, or else of its backup, that names this owner and passes the check.
  template <Record T, class Check>
  std::optional<T> Read(const std::string& owner, Check valid) {
    for (const std::string& path : Candidates(owner)) {
      const std::optional<std::string> text = ReadText(path);
      if (!text) {
        continue;
      }
      std::optional<T> record = FromJson<T>(*text, OnMismatch::Fail);
      if (!record) {
        NoteUnparsable(path);
      } else if (record->owner == owner && valid(*record)) {
        return record;
      }
    }
    return std::nullopt;
  }

  /// Writes the record to the file of its owner.
  template <Record T>
  bool Write(const T& record) {
    return WriteText(record.owner, ToJson(record));
  }

  bool Remove(const std::string& owner);

  /// Whether the last read met a file that it could not make sense of.
  [[nodiscard]] bool MetUnreadable() const { return !unreadable.empty(); }

 private:
  [[nodiscard]] bool Skipped() const;
  /// Begins a read: the existing files, best first.
  std::vector<std::string> Candidates(const std::string& owner);
  std::optional<std::string> ReadText(const std::string& path);
  void NoteUnparsable(const std::string& path);
  bool WriteText(const std::string& owner, const std::string& text);
  bool Attempt(const std::function<void()>& change) const;
  void Warn(const char* warning) const;

  const Host& host;
  OwnedFileKind kind;
  std::vector<std::string> unreadable;
};

}  // namespace Vusk::Networking
