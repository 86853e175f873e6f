// The file system as the game sees it, and the one way in which stored files are written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Vusk {

/// An input-output failure, with the system's reason where there is one.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  FileError(const std::string& message, std::error_code reason) : std::runtime_error(message), code(reason) {}

  /// Empty when the failure has no system reason.
  [[nodiscard]] std::error_code Code() const { return code; }

 private:
  std::error_code code;
};

/// Primitive file operations; all but Exists throw FileError. Whatever is created is private to the user.
class Files {
 public:
  virtual ~Files() = default;

  [[nodiscard]] virtual bool Exists(const std::string& path) const = 0;
  [[nodiscard]] virtual std::string Read(const std::string& path) const = 0;
  [[nodiscard]] virtual std::int64_t Length(const std::string& path) const = 0;
  /// The sorted paths of the files in a folder whose names start with the prefix; none when there is no such folder.
  [[nodiscard]] virtual std::vector<std::string> List(const std::string& folder, std::string_view prefix) const = 0;

  /// Creates or truncates the file, writes it and flushes it to disk. Stored files go through WriteDurably instead.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  virtual void Append(const std::string& path, std::string_view bytes) = 0;
  /// Atomically replaces the target, and flushes the folder.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  /// Does nothing when there is no such file.
  virtual void Remove(const std::string& path) = 0;
  /// Creates the folder with any missing parents.
  virtual void CreateFolder(const std::string& path) = 0;
};

/// The real disk.
class DiskFiles final : public Files {
 public:
  [[nodiscard]] bool Exists(const std::string& path) const override;
  [[nodiscard]] std::string Read(const std::string& path) const override;
  [[nodiscard]] std::int64_t Length(const std::string& path) const override;
  [[nodiscard]] std::vector<std::string> List(const std::string& folder, std::string_view prefix) const override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Append(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void CreateFolder(const std::string& path) override;
};

inline constexpr const char* TemporarySuffix = ".tmp";
inline constexpr const char* BackupSuffix = ".backup";
inline constexpr const char* CorruptSuffix = ".corrupt";

enum class Backup { None, KeepCopy };

/// Replaces a stored file so that, whenever the process dies or a step throws FileError, the path holds either all of
/// the old bytes or all of the new; it throws only when the path still holds the old. Creates the folder. KeepCopy then
/// writes the same bytes to path + ".backup", so that either file alone holds the newest state; until that copy is in
/// place, or when it could not be written, it holds the bytes of a previous write.
void WriteDurably(Files& files, const std::string& path, std::string_view bytes, Backup backup = Backup::None);

/// A file's bytes, mapped into memory so that the disk is read only where they are used. The file must not change
/// while it is mapped.
class MappedFile {
 public:
  /// Throws FileError.
  explicit MappedFile(const std::string& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  [[nodiscard]] std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }

 private:
  void* start = nullptr;
  std::size_t size = 0;
};

/// Renames an unreadable file to path + ".corrupt" (then ".corrupt.2" and so on, so that no earlier one is lost) before
/// anything replaces it. False when the file is still in place. Where it went is given to `movedTo`, when there is one,
/// and left alone when the file was already gone.
bool MoveAside(Files& files, const std::string& path, std::string* movedTo = nullptr);

std::string JoinPath(std::string_view folder, std::string_view name);
/// The folder that holds the path: "." for a bare name.
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);

}  // namespace Vusk
