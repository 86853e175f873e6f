// Keeps linked shader programs in a folder in the driver's own form, so that a later start loads them instead of
// compiling their sources: a software driver spends several milliseconds and megabytes on each compilation.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/desktop/graphics/gl.hpp"

namespace Vusk {

/// The file of a program that a driver linked from these sources. The driver is told by its vendor, renderer and
/// version, one a line: a driver refuses a program that another version of it made, but the sources must also match.
std::string ProgramFileName(std::string_view driver, std::string_view vertexSource, std::string_view fragmentSource);

class ProgramCache {
 public:
  /// With no folder, every program is compiled.
  explicit ProgramCache(std::string folder = {}) : folder(std::move(folder)) {}

  /// Links the program from its sources, or loads what this driver made of the same sources before. Throws
  /// std::runtime_error with the driver's message when the sources do not build.
  void Link(GLuint program, const char* vertexSource, const char* fragmentSource) const;

 private:
  [[nodiscard]] bool Load(GLuint program, const std::string& path) const;
  void Store(GLuint program, const std::string& path) const;

  std::string folder;
};

}  // namespace Vusk
