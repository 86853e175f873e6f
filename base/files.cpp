/*
 * Implements file access with POSIX calls and builds the replacement of stored files on top of it.
 * OpenFile owns a descriptor for the length of one operation, and Fail turns errno into a
 * FileError. WriteDurably has the new bytes written to a temporary neighbour and flushed before a
 * rename puts them under the real name, so a half-written file does not appear there. The free
 * functions work through the Files interface, so another implementation can stand in for the disk.
 */
#include "base/files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vusk {
namespace {

constexpr mode_t PrivateFile = 0600;
constexpr mode_t PrivateFolder = 0700;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
  // Saved first, because formatting the message may change errno. Call Fail straight after the
  // failed call, for the same reason.
  const int reason = errno;
  throw FileError(fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(reason)),
                  std::error_code(reason, std::generic_category()));
}

class OpenFile {
 public:
  OpenFile(const std::string& filePath, int flags)
      : path(filePath), descriptor(open(filePath.c_str(), flags | O_CLOEXEC, PrivateFile)) {
    if (descriptor < 0) {
      Fail("open", path);
    }
  }
  // A copy would close the same descriptor twice.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  [[nodiscard]] int Descriptor() const { return descriptor; }

  [[nodiscard]] std::string ReadAll() const {
    std::string bytes;
    std::array<char, 65536> buffer;
    // Zero, the end of the file, stops the loop; -1 enters it, where an interrupted read is tried
    // again.
    while (const ssize_t count = read(descriptor, buffer.data(), buffer.size())) {
      if (count > 0) {
        bytes.append(buffer.data(), count);
      } else if (errno != EINTR) {
        Fail("read", path);
      }
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      if (const ssize_t count = write(descriptor, bytes.data(), bytes.size()); count >= 0) {
        // A write may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        Fail("write", path);
      }
    }
  }

  void Flush() const {
    // Some file systems cannot flush a folder, and say so with EINVAL.
    if (fsync(descriptor) != 0 && errno != EINVAL) {
      Fail("flush", path);
    }
  }

 private:
  std::string path;
  int descriptor;
};

void WriteAndSwap(Files& files, const std::string& path, std::string_view bytes) {
  // Being in the same folder keeps the rename within one file system. The name is fixed, so a
  // leftover from an earlier crash is overwritten by the next write.
  const std::string temporary = path + TemporarySuffix;
  try {
    files.Write(temporary, bytes);
    files.Rename(temporary, path);
  } catch (const FileError&) {
    files.Remove(temporary);
    throw;
  }
}

/// False, with nothing left behind, when the bytes could not replace the file.
bool TryWriteAndSwap(Files& files, const std::string& path, std::string_view bytes) {
  try {
    WriteAndSwap(files, path, bytes);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace

bool DiskFiles::Exists(const std::string& path) const {
  return access(path.c_str(), F_OK) == 0;
}

std::string DiskFiles::Read(const std::string& path) const {
  return OpenFile(path, O_RDONLY).ReadAll();
}

MappedFile::MappedFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  struct stat status{};
  if (fstat(file.Descriptor(), &status) != 0) {
    Fail("measure", path);
  }
  size = static_cast<std::size_t>(status.st_size);
  if (size == 0) {
    // Mapping zero bytes would fail with EINVAL. Bytes() then gives an empty view.
    return;  // There is nothing to map.
  }
  // The mapping stays valid after `file` closes its descriptor at the end of the constructor.
  start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
  if (start == MAP_FAILED) {
    start = nullptr;
    Fail("map", path);
  }
}

MappedFile::~MappedFile() {
  if (start != nullptr) {
    munmap(start, size);
  }
}

std::int64_t DiskFiles::Length(const std::string& path) const {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) {
    Fail("measure", path);
  }
  return status.st_size;
}

std::vector<std::string> DiskFiles::List(const std::string& folder, std::string_view prefix) const {
  std::vector<std::string> paths;
  if (!Exists(folder)) {
    return paths;
  }
  try {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename();
      if (name.starts_with(prefix) && !entry.is_directory()) {
        paths.push_back(JoinPath(folder, name));
      }
    }
  } catch (const std::filesystem::filesystem_error& error) {
    // Translated so that callers need to catch only FileError.
    throw FileError(error.what());
  }
  // Directory iteration has no set order.
  std::ranges::sort(paths);
  return paths;
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  // The bytes must reach the disk before WriteAndSwap renames the file, or a crash could leave the
  // new name on missing contents.
  file.Flush();
}

void DiskFiles::Append(const std::string& path, std::string_view bytes) {
  // O_APPEND puts each write at the current end of the file. Unlike Write, this does not flush.
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    Fail("replace", to);
  }
  // The rename changes the folder's entries, so the folder itself is flushed to make it last.
  OpenFile(FolderOf(to), O_RDONLY | O_DIRECTORY).Flush();
}

void DiskFiles::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    Fail("delete", path);
  }
}

void DiskFiles::CreateFolder(const std::string& path) {
  if (Exists(path)) {
    return;
  }
  // Recursion stops at the first folder that exists: for "a/b/c" with only "a" present, it makes
  // "a/b" and then "a/b/c". The comparison ends it at "/", which is its own parent.
  if (const std::string parent = FolderOf(path); parent != path) {
    CreateFolder(parent);
  }
  // EEXIST is accepted because another process may have made the folder since the check.
  if (mkdir(path.c_str(), PrivateFolder) != 0 && errno != EEXIST) {
    Fail("create", path);
  }
}

void WriteDurably(Files& files, const std::string& path, std::string_view bytes, Backup backup) {
  // The temporary file goes into this folder, so it must exist first.
  files.CreateFolder(FolderOf(path));
  WriteAndSwap(files, path, bytes);
  // The copy follows the file, never the other way round: whenever the two differ, the file is the newer. Once the file
  // holds the new bytes the write has succeeded, and a copy that cannot follow keeps the previous bytes, whole, until
  // the next write: reporting a failure then would have the caller believe the new state unsaved.
  if (backup == Backup::KeepCopy) {
    TryWriteAndSwap(files, path + BackupSuffix, bytes);
  }
}

bool MoveAside(Files& files, const std::string& path, std::string* movedTo) {
  std::string target = path + CorruptSuffix;
  // Tries ".corrupt", ".corrupt.2", ".corrupt.3" and so on until a name is free.
  for (int copy = 2; files.Exists(target); ++copy) {
    target = fmt::format("{}{}.{}", path, CorruptSuffix, copy);
  }
  try {
    files.Rename(path, target);
    if (movedTo != nullptr) {
      *movedTo = std::move(target);
    }
    return true;
  } catch (const FileError&) {
    // After a failure, what counts is whether the path is now free.
    return !files.Exists(path);
  }
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Keeping at least one character makes the folder of "/a" the root "/", while "a/b" gives "a".
  return slash == std::string_view::npos ? "." : std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string FileNameOf(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is returned.
  return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace Vusk
