// A file system in memory whose operations can be made to fail.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <system_error>

#include "base/files.hpp"

namespace Vusk::Testing {

enum class FileOperation { Read, Write, Rename, Remove };

class MemoryFiles final : public Files {
 public:
  /// Every file by its path, for a test to inspect or damage.
  std::map<std::string, std::string> contents;
  /// Asked before each operation (a rename passes its target). A failed write leaves half of the bytes behind.
  std::function<bool(FileOperation, const std::string& path)> fails;

  /// The system's reason that a failed operation gives.
  std::errc failure = std::errc::io_error;

  /// Fails every write to a path that contains the text.
  void FailWrites(std::string pathPart = "");
  /// Fails every write as a full disk does.
  void FillDisk();
  void StopFailing() { fails = nullptr; }

  [[nodiscard]] bool Exists(const std::string& path) const override { return contents.contains(path); }
  [[nodiscard]] std::string Read(const std::string& path) const override;
  [[nodiscard]] std::int64_t Length(const std::string& path) const override;
  [[nodiscard]] std::vector<std::string> List(const std::string& folder, std::string_view prefix) const override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Append(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void CreateFolder(const std::string& /*path*/) override {}

 private:
  void Check(FileOperation operation, const std::string& path) const;
  [[nodiscard]] const std::string& Existing(const std::string& path) const;
};

}  // namespace Vusk::Testing
