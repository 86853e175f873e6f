/*
 * Keeps files as strings in a map and runs reads, writes, renames and removals past one check that
 * may throw. The failure methods only set a predicate and an error code; Check consults both when
 * an operation comes. Where an operation calls Check decides what a failure leaves behind.
 */
#include "tests/support/memory_files.hpp"

#include <fmt/format.h>

namespace Vusk::Testing {

void MemoryFiles::FailWrites(std::string pathPart) {
  failure = std::errc::io_error;
  fails = [part = std::move(pathPart)](FileOperation operation, const std::string& path) {
    return operation == FileOperation::Write && path.find(part) != std::string::npos;
  };
}

void MemoryFiles::FillDisk() {
  FailWrites();
  // Has to follow FailWrites, which sets the reason to a plain input/output error.
  failure = std::errc::no_space_on_device;
}

std::string MemoryFiles::Read(const std::string& path) const {
  Check(FileOperation::Read, path);
  return Existing(path);
}

std::int64_t MemoryFiles::Length(const std::string& path) const {
  return std::ssize(Existing(path));
}

std::vector<std::string> MemoryFiles::List(const std::string& folder, std::string_view prefix) const {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : contents) {
    // Rebuilding the path from the folder and the bare name keeps out files in subfolders. The
    // map's order makes the list sorted by path.
    if (path == JoinPath(folder, FileNameOf(path)) && FileNameOf(path).starts_with(prefix)) {
      paths.push_back(path);
    }
  }
  return paths;
}

void MemoryFiles::Write(const std::string& path, std::string_view bytes) {
  // Half goes in before the check, so a failed write of "abcdef" leaves "abc" and the old content
  // is lost. A failed append changes nothing.
  contents[path] = bytes.substr(0, bytes.size() / 2);
  Check(FileOperation::Write, path);
  contents[path] = bytes;
}

void MemoryFiles::Append(const std::string& path, std::string_view bytes) {
  Check(FileOperation::Write, path);
  contents[path] += bytes;
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
  Check(FileOperation::Rename, to);
  // The bytes are taken out before the erase, so a missing source throws with nothing changed, and
  // a rename onto itself keeps the content.
  std::string bytes = Existing(from);
  contents.erase(from);
  contents[to] = std::move(bytes);
}

void MemoryFiles::Remove(const std::string& path) {
  Check(FileOperation::Remove, path);
  contents.erase(path);
}

void MemoryFiles::Check(FileOperation operation, const std::string& path) const {
  if (fails && fails(operation, path)) {
    const std::error_code reason = std::make_error_code(failure);
    throw FileError(fmt::format("Simulated failure on {}: {}", path, reason.message()), reason);
  }
}

const std::string& MemoryFiles::Existing(const std::string& path) const {
  if (!Exists(path)) {
    throw FileError("No such file: " + path);
  }
  return contents.at(path);
}

}  // namespace Vusk::Testing
