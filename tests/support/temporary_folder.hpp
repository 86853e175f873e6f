// A folder on the real disk that is removed with everything in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/files.hpp"

namespace Vusk::Testing {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    if (mkdtemp(path.data()) == nullptr) {
      throw FileError("Cannot create " + path);
    }
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  [[nodiscard]] const std::string& Path() const { return path; }
  [[nodiscard]] std::string File(std::string_view name) const { return JoinPath(path, name); }

 private:
  std::string path = std::filesystem::temp_directory_path() / "vusk-test-XXXXXX";
};

}  // namespace Vusk::Testing
